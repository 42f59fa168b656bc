import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets

// What to do before the clock runs, and the button that starts it.
Panel {
    id: root

    signal started

    implicitHeight: column.implicitHeight + 2 * Theme.gapLarge
    glass: true

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: Theme.gapLarge
        spacing: Theme.gap

        Label {
            text: Tr.text("duty.deployment.hint")
            kind: Label.Secondary
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Button {
            objectName: "duty.start"
            kind: Button.Primary
            iconPath: "Duty/start"
            text: Tr.text("duty.start")
            Layout.fillWidth: true
            onClicked: root.started()
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.Shell

// The tip window, and under it the loader with its way out.
Item {
    id: root

    required property LoadingController controller

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(root.controller.tipShown ? Theme.wideDialogWidth : Theme.dialogWidth, root.width - 2 * Theme.gapLarge)
        spacing: Theme.gapLarge

        TipWindow {
            visible: root.controller.tipShown
            controller: root.controller
            Layout.fillWidth: true
        }

        Panel {
            objectName: "loader"
            visible: root.controller.loading || root.controller.abortable
            implicitHeight: Math.max(Theme.touch, loaderRow.implicitHeight) + 2 * Theme.gapLarge
            border.color: Theme.outline
            Layout.fillWidth: true

            RowLayout {
                id: loaderRow

                anchors.fill: parent
                anchors.margins: Theme.gapLarge
                anchors.leftMargin: Theme.margin
                spacing: Theme.gapLarge

                Spinner {
                }
                Label {
                    objectName: "loader.message"
                    text: root.controller.message
                    kind: Label.Strong
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "loader.abort"
                    visible: root.controller.abortable
                    text: Tr.text("popup.button.abort")
                    kind: Button.Danger
                    onClicked: root.controller.abort()
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets

// A window of the menu: a way back and a title, over its children.
Item {
    id: root

    default property alias content: body.data
    property string title
    property string subtitle

    signal dismissed

    anchors.fill: parent

    RowLayout {
        id: header

        x: Theme.gap
        y: Theme.gap
        width: root.width - 2 * x
        spacing: Theme.gapLarge

        IconButton {
            objectName: "menu.back"
            iconPath: "Ui/back"
            tooltip: Tr.text("menu.back")
            onClicked: root.dismissed()
        }
        Label {
            text: root.title
            kind: Label.Title
        }
        Label {
            text: root.subtitle
            kind: Label.Secondary
            oneLine: true
            Layout.fillWidth: true
        }
    }
    Item {
        id: body

        anchors.fill: parent
        anchors.margins: Theme.gapLarge
        anchors.topMargin: header.height + 2 * Theme.gap
    }
}

import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.Shell

Panel {
    id: root

    required property LoadingController controller
    readonly property real padding: Theme.portrait ? Theme.margin : Theme.marginLarge

    objectName: "tip"
    implicitHeight: grid.implicitHeight + 2 * padding
    border.color: Theme.outline

    GridLayout {
        id: grid

        anchors.fill: parent
        anchors.margins: root.padding
        columns: 2
        columnSpacing: root.padding
        rowSpacing: Theme.gapLarge

        IconTile {
            path: root.controller.tipPicture
            accent: Theme.attention
            size: Theme.illustration
            radius: Theme.panelRadius
            Layout.rowSpan: Theme.portrait ? 1 : 2
            Layout.alignment: Qt.AlignTop
        }
        ColumnLayout {
            spacing: Theme.gapSmall

            Label {
                text: root.controller.tipHeading
                kind: Label.Heading
            }
            Label {
                objectName: "tip.title"
                text: root.controller.tipTitle
                kind: Label.Title
                Layout.fillWidth: true
            }
        }
        // Of one height for every tip, so that the buttons stay under the finger.
        ScrollPane {
            id: description

            objectName: "tip.text"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.portrait ? 2 * Theme.illustration : Theme.illustration
            Layout.columnSpan: Theme.portrait ? 2 : 1

            Label {
                text: root.controller.tipText
                lineHeight: Theme.proseLineHeight
                Layout.fillWidth: true
                onTextChanged: description.contentY = 0
            }
        }
        RowLayout {
            visible: root.controller.tipButtonsShown
            spacing: Theme.gap
            Layout.columnSpan: 2

            IconButton {
                objectName: "tip.previous"
                iconPath: "Ui/back"
                tooltip: Tr.text("tipoftD.previous")
                onClicked: root.controller.previousTip()
            }
            IconButton {
                objectName: "tip.next"
                iconPath: "Ui/forward"
                tooltip: Tr.text("tipoftD.next")
                onClicked: root.controller.nextTip()
            }
            Item {
                Layout.fillWidth: true
            }
            Button {
                objectName: "tip.close"
                text: Tr.text("tipoftD.close")
                kind: Button.Primary
                horizontalPadding: Theme.marginLarge
                onClicked: root.controller.closeTip()
            }
        }
    }
}

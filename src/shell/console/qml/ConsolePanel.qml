pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.Shell

// The developer console and the log, dropped from the top edge, and the debug objects.
Item {
    id: root

    required property ConsoleController controller
    property bool showsLog: false

    Column {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: Theme.gapSmall
        visible: root.controller.debugging && !root.controller.shown
        spacing: Theme.gapSmall

        IconButton {
            objectName: "console.open"
            anchors.right: parent.right
            kind: Button.Outlined
            iconPath: "Ui/console"
            tooltip: Tr.text("console.title")
            onClicked: root.controller.toggle()
        }
        IconButton {
            objectName: "console.save"
            anchors.right: parent.right
            visible: root.controller.canSave
            kind: Button.Outlined
            iconPath: "Ui/save"
            tooltip: Tr.text("console.saveGame")
            onClicked: root.controller.saveGame()
        }
        Label {
            objectName: "console.orientation"
            anchors.right: parent.right
            text: root.controller.orientation
            kind: Label.Secondary
            style: Text.Outline
            styleColor: Theme.ground
        }
        Label {
            objectName: "console.readOuts"
            text: Tr.text("console.readOuts", root.controller.framesPerSecond, root.controller.soundVolume.toFixed(1), root.controller.musicVolume.toFixed(1))
            kind: Label.Secondary
            horizontalAlignment: Text.AlignRight
            style: Text.Outline
            styleColor: Theme.ground

            // Tells in the log where a touch lands.
            MouseArea {
                objectName: "console.readOuts.area"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onPressed: mouse => root.controller.reportClick(mouse.button === Qt.RightButton)
            }
        }
    }

    Panel {
        objectName: "console"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.margins: Theme.gap
        width: Math.min(parent.width - 2 * Theme.gap, Theme.consoleWidth)
        height: Theme.sheetHeight
        visible: root.controller.shown
        onVisibleChanged: {
            root.showsLog = false;
            if (visible)
                field.forceActiveFocus();
            else
                field.focus = false;
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.gapLarge
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap

                Button {
                    objectName: "console.commands"
                    text: Tr.text("console.title")
                    selected: !root.showsLog
                    onClicked: root.showsLog = false
                }
                Button {
                    objectName: "console.log"
                    text: Tr.text("console.log")
                    selected: root.showsLog
                    onClicked: root.showsLog = true
                }
                Item {
                    Layout.fillWidth: true
                }
                IconButton {
                    objectName: "console.close"
                    kind: Button.Flat
                    iconPath: "Ui/close"
                    tooltip: Tr.text("console.close")
                    onClicked: root.controller.toggle()
                }
            }
            ScrollPane {
                visible: !root.showsLog
                onContentHeightChanged: contentY = Math.max(0, contentHeight - height)
                Layout.fillWidth: true
                Layout.fillHeight: true

                Label {
                    objectName: "console.replies"
                    text: root.controller.message || Tr.text("console.empty")
                    kind: root.controller.message ? Label.Body : Label.Secondary
                    Layout.fillWidth: true
                }
            }
            ScrollList {
                id: log

                implicitHeight: 0
                visible: root.showsLog
                model: root.controller.log
                spacing: Theme.gapSmall
                verticalLayoutDirection: ListView.BottomToTop
                emptyHint: Tr.text("console.log.empty")
                Layout.fillWidth: true
                Layout.fillHeight: true

                delegate: Label {
                    required property string line
                    required property bool isWarning
                    required property bool isError

                    width: log.width
                    text: line
                    kind: Label.Secondary
                    color: isError ? Theme.danger : isWarning ? Theme.attention : Theme.muted
                }
            }
            RowLayout {
                spacing: Theme.gap

                TextField {
                    id: field

                    objectName: "console.input"
                    text: root.controller.input
                    iconPath: "Ui/forward"
                    placeholderText: Tr.text("console.prompt")
                    onTextEdited: root.controller.edit(text)
                    Keys.onPressed: event => {
                        if (event.key === Qt.Key_QuoteLeft || event.key === Qt.Key_Escape)
                            root.controller.toggle();
                        else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                            root.controller.submit();
                        else if (event.key === Qt.Key_Up)
                            root.controller.recall();
                        else
                            return;
                        event.accepted = true;
                    }
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "console.submit"
                    kind: Button.Primary
                    text: Tr.text("console.submit")
                    onClicked: root.controller.submit()
                }
            }
        }
    }
}

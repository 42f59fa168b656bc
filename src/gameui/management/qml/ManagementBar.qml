import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.GameUi

// The management screen's top bar. Upright, "Deploy" moves down under the thumb.
Item {
    id: root

    required property ManagementGUI controller

    signal economyWanted

    implicitHeight: Theme.topBarHeight

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.portrait ? Theme.gap - Theme.gapTiny : Theme.gap + Theme.gapTiny

        IconButton {
            objectName: "management.quit"
            iconPath: "Ui/back"
            tooltip: Tr.text("Management.Button.Menu")
            onClicked: root.controller.quit()
        }
        // The title's sections are three blanks apart: the city, then how far the game has come.
        ColumnLayout {
            id: title

            readonly property var sections: root.controller.title.split("   ")

            spacing: 0

            Label {
                objectName: "management.title"
                text: title.sections[0]
                kind: Theme.portrait ? Label.Strong : Label.Title
                oneLine: true
                Layout.fillWidth: true
            }
            Label {
                text: title.sections.slice(1).join(" · ")
                kind: Label.Secondary
                font.pixelSize: Theme.fontHeading
                oneLine: true
                Layout.fillWidth: true
            }
        }
        Button {
            objectName: "management.answerCalls"
            visible: root.controller.offersCallsSwitch
            text: Theme.portrait ? "" : Tr.text(root.controller.answersCalls ? "Management.Calls.On" : "Management.Calls.Off")
            tooltip: Tr.text("Management.Calls.Hint")
            iconPath: root.controller.answersCalls ? "Ui/Management/callsOn" : "Ui/Management/callsOff"
            textColor: root.controller.answersCalls ? Theme.text : Theme.faint
            onClicked: root.controller.answerCalls(!root.controller.answersCalls)
        }
        Button {
            objectName: "management.lastDuty"
            text: Theme.portrait ? "" : Tr.text("Management.Button.LastDuty")
            tooltip: Theme.portrait ? Tr.text("Management.Button.LastDuty") : ""
            iconPath: "Ui/Management/lastDuty"
            onClicked: root.controller.baseSummary()
        }
        Button {
            objectName: "management.cash"
            text: "$ " + root.controller.cash
            textColor: root.controller.cash < 0 ? Theme.danger : Theme.good
            horizontalPadding: Theme.portrait ? Theme.gap : Theme.margin
            onClicked: root.economyWanted()
        }
        Button {
            objectName: "management.deploy"
            visible: !Theme.portrait
            text: Tr.text("Management.Button.Deploy")
            kind: Button.Primary
            horizontalPadding: Theme.marginLarge
            onClicked: root.controller.deploy()
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.hairline
        color: Theme.border
    }
}

import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.GameUi

// Every achievement, earned or not.
Rectangle {
    id: root

    required property AchievementsController controller

    objectName: "badgeWindow"
    visible: controller.windowShown
    color: Theme.ground

    InputShield {
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapLarge
        anchors.topMargin: Theme.gap
        spacing: Theme.gapLarge

        RowLayout {
            spacing: Theme.gapLarge

            IconButton {
                objectName: "closeBadges"
                iconPath: "Ui/back"
                tooltip: Tr.text("achievements.close")
                onClicked: root.controller.closeWindow()
            }
            Label {
                text: Tr.text("achievements.title")
                kind: Label.Title
                oneLine: true
                Layout.fillWidth: true
            }
            Label {
                objectName: "badgeCount"
                text: root.controller.badges.count > 0 ? Tr.text("achievements.count", root.controller.earned, root.controller.badges.count) : ""
                kind: Label.Secondary
            }
        }
        ScrollPane {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                visible: root.controller.badges.count === 0
                text: Tr.text("achievements.empty")
                kind: Label.Secondary
                Layout.fillWidth: true
            }
            GridLayout {
                columns: Theme.portrait ? 1 : 3
                rowSpacing: Theme.gapLarge
                columnSpacing: Theme.gapLarge

                Repeater {
                    model: root.controller.badges

                    Badge {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                }
            }
        }
    }
}

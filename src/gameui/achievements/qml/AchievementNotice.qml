import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.GameUi

// Announces a new badge under the top bar. It takes no input, so play goes on beneath it.
Rectangle {
    id: root

    required property AchievementsController controller

    objectName: "achievementNotice"
    anchors.horizontalCenter: parent.horizontalCenter
    y: Theme.topBarHeight + Theme.gap * opacity
    width: Math.min(content.implicitWidth + 2 * Theme.margin, parent.width - 2 * Theme.gapLarge)
    height: content.implicitHeight + 2 * Theme.gapLarge
    visible: opacity > 0
    opacity: controller.noticeShown ? 1 : 0
    radius: Theme.panelRadius
    color: Theme.panel
    border.color: Theme.attention
    border.width: Theme.hairline

    Behavior on opacity {
        NumberAnimation {
            duration: Theme.move
        }
    }

    RowLayout {
        id: content

        anchors.centerIn: parent
        width: root.width - 2 * Theme.margin
        spacing: Theme.gapLarge

        BadgeMedal {
            achievement: root.controller.noticeId
        }
        ColumnLayout {
            spacing: Theme.gapTiny

            Label {
                text: Tr.text("achievements.unlocked")
                kind: Label.Heading
            }
            Label {
                text: root.controller.noticeId ? Tr.text(root.controller.noticeId + "_name") : ""
                kind: Label.Title
                oneLine: true
                Layout.fillWidth: true
            }
        }
    }
}

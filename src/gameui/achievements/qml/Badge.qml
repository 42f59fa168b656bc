import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.GameUi

// One achievement in the badge window.
Rectangle {
    id: root

    required property string key
    required property bool unlocked
    required property int steps
    required property int stepsNeeded

    objectName: "badge." + key
    implicitHeight: content.implicitHeight + 2 * Theme.gapLarge
    radius: Theme.radius
    color: Theme.row
    Accessible.name: Tr.text(key + "_name")
    Accessible.description: Tr.text(unlocked ? "achievements.unlocked" : "achievements.locked")

    RowLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.gapLarge
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gapLarge

        BadgeMedal {
            achievement: root.key
            unlocked: root.unlocked
        }
        ColumnLayout {
            spacing: Theme.gapTiny

            Label {
                text: Tr.text(root.key + "_name")
                kind: Label.Strong
                color: root.unlocked ? Theme.attention : Theme.text
                Layout.fillWidth: true
            }
            Label {
                text: Tr.text(root.key + "_desc")
                kind: Label.Secondary
                Layout.fillWidth: true
            }
            RowLayout {
                visible: !root.unlocked && root.steps > 0
                spacing: Theme.gap

                ProgressBar {
                    value: root.steps / Math.max(1, root.stepsNeeded)
                    Layout.fillWidth: true
                }
                Label {
                    text: root.steps + " / " + root.stepsNeeded
                    kind: Label.Secondary
                }
            }
        }
    }
}

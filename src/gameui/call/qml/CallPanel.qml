import QtQuick
import Dospelin.Widgets
import Dospelin.GameUi

// The call tab: what has been said, and under it what the player can say next.
Item {
    id: root

    required property CallPanelController controller
    // From 0 to 1, while the player's eye is drawn back to the call.
    property real flash: 0

    objectName: "callPanel"

    CallTranscript {
        anchors.fill: parent
        anchors.bottomMargin: answers.height > 0 ? answers.height + Theme.gapLarge : 0
        lines: root.controller?.lines ?? null
        onTapped: root.controller.skip()
    }

    CallAnswers {
        id: answers

        anchors.bottom: parent.bottom
        width: parent.width
        // However many answers there are, the caller's last words stay in view.
        height: Math.max(0, Math.min(implicitHeight, root.height - Theme.rowHeight - Theme.gapLarge))
        answers: root.controller?.answers ?? null
        flash: root.flash
        onChosen: lineId => root.controller.choose(lineId)
    }

    Label {
        objectName: "callReminder"
        width: parent.width
        visible: reminding.running
        padding: Theme.gap
        text: Tr.text("TalkDetailsPanel.Reminder")
        kind: Label.Strong
        color: Theme.textOnAttention
        horizontalAlignment: Text.AlignHCenter

        Rectangle {
            anchors.fill: parent
            z: -1
            radius: Theme.radius
            color: Theme.attention
        }
    }

    SequentialAnimation {
        id: reminding

        loops: 2

        NumberAnimation {
            target: root
            property: "flash"
            to: 1
            duration: Theme.move
        }
        NumberAnimation {
            target: root
            property: "flash"
            to: 0
            duration: Theme.pulse
        }
    }

    Connections {
        target: root.controller

        function onReminded() {
            reminding.restart();
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dospelin.Widgets
import Dospelin.GameUi

// The ringing telephone. Its bar runs out with the time to answer.
T.AbstractButton {
    id: root

    // 1 down to 0.
    property real timeToAnswer: 1

    objectName: "duty.answer"
    implicitHeight: Theme.rowHeight
    horizontalPadding: Theme.margin
    bottomPadding: Theme.barHeight
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.name: Tr.text("duty.answer")

    background: Rectangle {
        radius: Theme.panelRadius
        color: Theme.reacting(Theme.attention, root.hovered, root.down)

        AttentionPulse {
        }
        ProgressBar {
            x: root.leftPadding
            y: parent.height - height - Theme.gapSmall - Theme.gapTiny
            width: root.availableWidth
            value: root.timeToAnswer
            color: Theme.wash(Theme.textOnAttention)
            accent: Theme.textOnAttention
        }
    }

    contentItem: RowLayout {
        spacing: Theme.gap + Theme.gapTiny

        Pictogram {
            path: "Duty/call"
            size: Theme.iconLarge
            color: Theme.textOnAttention
        }
        Label {
            text: Tr.text("duty.incomingCall")
            kind: Label.Strong
            oneLine: true
            color: Theme.textOnAttention
            Layout.fillWidth: true
        }
        Label {
            text: Tr.text("duty.answer")
            kind: Label.Strong
            color: Theme.textOnAttention
        }
    }
}

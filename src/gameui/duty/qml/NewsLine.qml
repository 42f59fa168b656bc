import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dospelin.Widgets

// One radio message: who said it, and what.
T.AbstractButton {
    id: root

    property string speaker
    property color accent: Theme.muted

    implicitHeight: Math.max(Theme.touch, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: Theme.gap + Theme.gapTiny
    verticalPadding: Theme.gapSmall
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.name: speaker + " " + text

    background: Rectangle {
        radius: Theme.radius
        color: Theme.reacting(Theme.row, root.hovered && root.enabled, root.down)
    }

    contentItem: RowLayout {
        spacing: Theme.gap

        Pictogram {
            path: "Duty/radio"
            color: root.accent
        }
        Label {
            visible: text !== ""
            text: root.speaker
            kind: Label.Strong
            oneLine: true
            font.pixelSize: message.font.pixelSize
            Layout.maximumWidth: root.width / 3
        }
        Label {
            id: message

            text: root.text
            kind: Theme.portrait ? Label.Secondary : Label.Body
            color: root.enabled ? Theme.text : Theme.faint
            Layout.fillWidth: true
        }
    }
}

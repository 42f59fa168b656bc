import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dospelin.Widgets

// A captioned on/off setting. It only reports `clicked`; the owner sets `on`.
T.AbstractButton {
    id: root

    property bool on: false

    implicitWidth: implicitContentWidth
    implicitHeight: Math.max(Theme.touch, implicitContentHeight)
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.name: text
    Accessible.role: Accessible.CheckBox
    Accessible.checked: on

    contentItem: RowLayout {
        spacing: Theme.gapLarge

        Label {
            text: root.text
            Layout.fillWidth: true
        }
        Rectangle {
            id: track

            implicitWidth: Theme.touch
            implicitHeight: Theme.iconLarge
            radius: height / 2
            color: Theme.reacting(root.on ? Theme.attention : Theme.tile, root.hovered, root.down)
            border.color: Theme.text
            border.width: root.visualFocus ? Theme.hairline : 0

            Rectangle {
                x: root.on ? track.width - width - y : y
                y: (track.height - height) / 2
                width: Theme.icon
                height: width
                radius: width / 2
                color: root.on ? Theme.textOnAttention : Theme.muted

                Behavior on x {
                    NumberAnimation {
                        duration: Theme.quick
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Templates as T
import Dospelin.Widgets

// Set `from`, `to` and `value`, and act on `moved`.
T.Slider {
    id: root

    implicitWidth: Theme.tooltipWidth
    implicitHeight: Theme.touch
    opacity: enabled ? 1 : Theme.disabledOpacity
    focusPolicy: Qt.TabFocus

    background: ProgressBar {
        y: (root.height - height) / 2
        width: root.width
        height: Theme.barHeight
        value: root.position
    }

    handle: Rectangle {
        x: root.visualPosition * (root.width - width)
        y: (root.height - height) / 2
        width: Theme.icon
        height: width
        radius: width / 2
        color: root.pressed || root.visualFocus ? Theme.attention : Theme.text
    }
}

import QtQuick
import Dospelin.Widgets

Rectangle {
    id: root

    // 0 to 1.
    property real value: 0
    property color accent: Theme.attention

    implicitHeight: Theme.barHeight
    radius: height / 2
    color: Theme.tile
    Accessible.role: Accessible.ProgressBar

    Rectangle {
        width: root.width * Math.max(0, Math.min(1, root.value))
        height: root.height
        radius: root.radius
        color: root.accent
    }
}

import QtQuick
import Dospelin.Widgets

// A line with two bends, from `leftY` on its left edge to `rightY` on its right edge.
Item {
    id: root

    property real leftY
    property real rightY
    property color color

    Rectangle {
        y: root.leftY - height / 2
        width: root.width / 2
        height: Theme.stroke
        color: root.color
    }
    Rectangle {
        x: (root.width - width) / 2
        y: Math.min(root.leftY, root.rightY) - width / 2
        width: Theme.stroke
        height: Math.abs(root.leftY - root.rightY) + width
        color: root.color
    }
    Rectangle {
        x: root.width / 2
        y: root.rightY - height / 2
        width: root.width / 2
        height: Theme.stroke
        color: root.color
    }
}

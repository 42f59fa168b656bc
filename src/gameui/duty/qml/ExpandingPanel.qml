import QtQuick
import Dospelin.Widgets

// A handle for the lower edge of a panel. Dragging it down makes `size` larger.
MouseArea {
    id: root

    property real minSize
    property real maxSize
    property real size: minSize
    // On the canvas, since the handle itself moves with the edge.
    property real previousY

    function canvasY(event) {
        return mapToItem(null, event.x, event.y).y / Theme.scale;
    }

    height: Theme.marginLarge
    cursorShape: Qt.SizeVerCursor
    preventStealing: true
    onPressed: event => previousY = canvasY(event)
    onPositionChanged: event => {
        const y = canvasY(event);
        size = Math.max(minSize, Math.min(maxSize, size + y - previousY));
        previousY = y;
    }

    Rectangle {
        anchors.centerIn: parent
        width: Theme.touch
        height: Theme.barHeight
        radius: height / 2
        color: root.pressed ? Theme.muted : Theme.outline
    }
}

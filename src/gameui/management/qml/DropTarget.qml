import QtQuick
import Dospelin.GameUi

// Lets tags be dropped on its parent item.
DropArea {
    id: root

    required property DragLayer dragLayer
    required property var slot
    // The dragged tag belongs here.
    readonly property bool lit: dragLayer.active && dragLayer.controller.invites(slot)
    readonly property bool hot: lit && containsDrag

    anchors.fill: parent
    onDropped: dragLayer.droppedOn = slot
}

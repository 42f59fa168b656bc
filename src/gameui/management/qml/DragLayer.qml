import QtQuick
import Dospelin.Widgets
import Dospelin.GameUi

// Carries the dragged tag over the whole screen, and finds out which `DropTarget` it is let go on.
Item {
    id: root

    // A tag is being held, whether or not it has been lifted yet.
    property bool tagPressed: false
    required property ManagementGUI controller
    readonly property bool active: controller.dragged !== undefined
    // The handle that the drag began on.
    property Item handle: null
    property point pointer
    // Set by the target that receives the drop.
    property var droppedOn

    signal began(var tag)

    function begin(from: Item, tag: var, position: point): bool {
        if (!controller.beginDrag(tag))
            return false;
        handle = from;
        moveTo(position);
        ghost.Drag.start();
        began(tag);
        return true;
    }

    function moveTo(position: point) {
        pointer = mapFromItem(handle, position.x, position.y);
    }

    function end() {
        droppedOn = undefined;
        ghost.Drag.drop();
        handle = null;
        controller.drop(droppedOn);
    }

    function cancel() {
        ghost.Drag.cancel();
        handle = null;
        controller.cancelDrag();
    }

    Item {
        id: ghost

        x: root.pointer.x
        y: root.pointer.y
        visible: root.active && root.handle !== null

        // Above the pointer, where a finger does not hide it.
        TagTile {
            x: -width / 2
            y: -height + Theme.gap
            look: root.controller.dragged
            size: Theme.rowHeight
            rotation: -5
            raised: true
        }
    }
}

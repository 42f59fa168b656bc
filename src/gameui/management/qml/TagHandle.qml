import QtQuick
import Dospelin.Widgets
import Dospelin.GameUi

// Lets its parent item be picked up as a tag. By the mouse, or by a finger on the picture at its left end,
// the tag goes any way; a finger on the rest takes it sideways, so that the list around it can still be
// scrolled.
MouseArea {
    id: root

    required property DragLayer dragLayer
    // Undefined while the place is empty.
    required property var look
    readonly property bool lifted: dragLayer.handle === root
    property point pressedAt

    function byFinger(mouse: MouseEvent): bool {
        return mouse.source !== Qt.MouseEventNotSynthesized;
    }

    anchors.fill: parent
    // A finger's breadth also where the tile is smaller: the gaps between tiles leave room for it.
    anchors.margins: Math.min(0, (Math.min(parent.width, parent.height) - Theme.touch) / 2)
    enabled: look !== undefined
    cursorShape: !enabled ? Qt.ArrowCursor : lifted ? Qt.ClosedHandCursor : Qt.OpenHandCursor
    onPressed: mouse => {
        pressedAt = Qt.point(mouse.x, mouse.y);
        preventStealing = !byFinger(mouse) || mouse.x < Theme.rowHeight;
    }
    onPressedChanged: dragLayer.tagPressed = pressed
    // The list may drop the row under a tag in hand: another tab, a filter. The drag ends with it, as if it
    // had never begun, since no release will come here.
    Component.onDestruction: {
        if (lifted)
            dragLayer.cancel();
        if (pressed)
            dragLayer.tagPressed = false;
    }
    onPositionChanged: mouse => {
        const position = Qt.point(mouse.x, mouse.y);
        const sideways = Math.abs(position.x - pressedAt.x);
        const upright = Math.abs(position.y - pressedAt.y);
        if (lifted) {
            dragLayer.moveTo(position);
        } else if (Math.max(sideways, upright) > Theme.dragThreshold && (preventStealing || sideways > upright)) {
            tooltip.hide();
            preventStealing = dragLayer.begin(root, look.tag, position);
        }
    }
    // A mouse has shown the tooltip by resting, and hides it by leaving.
    onReleased: mouse => {
        if (lifted)
            dragLayer.end();
        else if (containsMouse && byFinger(mouse))
            tooltip.showBriefly();
    }
    onCanceled: {
        if (lifted)
            dragLayer.cancel();
    }

    Tooltip {
        id: tooltip

        text: root.dragLayer.handle ? "" : root.look?.tooltip ?? ""
        lineWidth: root.look?.tooltipWidth || Theme.tooltipWidth
        showsOnTap: false
    }
}

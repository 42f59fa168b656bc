import QtQuick
import Dospelin.GameUi
import Dospelin.Widgets

// A unit's radio line, over its disc. It lies above every marker, so that no other covers its text, and stays
// within the part of the view that nothing lies over, however near the edge its unit is.
MapMarker {
    id: root

    required property string speech
    required property real lift
    required property int slot
    // In the view's coordinates, like the camera's origin.
    required property rect freeArea
    // Where the unit's disc stands, as the unit marker puts it.
    property real raised: lift > 0 ? MapTheme.liftBase + lift * MapTheme.liftPerUnit : 0
    property real aside: Math.ceil(slot / 2) * (slot % 2 ? 1 : -1) * MapTheme.slotWidth
    readonly property real discTop: -(MapTheme.unit + 2 * Theme.stroke) / 2 - raised

    z: MapTheme.bubbleLayer
    visible: speech !== ""

    Behavior on aside {
        NumberAnimation {
            duration: Theme.move
            easing.type: Easing.OutQuad
        }
    }
    Behavior on raised {
        NumberAnimation {
            duration: Theme.move
            easing.type: Easing.OutQuad
        }
    }

    SpeechBubble {
        id: bubble

        // The unit's spot in the view, and the size there of one of the bubble's own units.
        readonly property point spot: Qt.point(root.camera.origin.x + root.x, root.camera.origin.y + root.y)
        readonly property real drawn: root.scale * scale
        // Centred over the disc, as far as the free part of the view allows.
        readonly property real wantedLeft: spot.x + root.aside * root.scale - width * drawn / 2
        readonly property real wantedTop: spot.y + (root.discTop - Theme.gapLarge) * root.scale - height * drawn
        readonly property real shownLeft: Math.max(root.freeArea.x + Theme.gap, Math.min(wantedLeft, root.freeArea.x + root.freeArea.width - Theme.gap - width * drawn))
        readonly property real shownTop: Math.max(root.freeArea.y + Theme.gap, Math.min(wantedTop, root.freeArea.y + root.freeArea.height - Theme.gap - height * drawn))

        x: (shownLeft - spot.x) / root.scale
        y: (shownTop - spot.y) / root.scale
        transformOrigin: Item.TopLeft
        scale: Math.max(1, MapTheme.smallestText / (Theme.fontSecondary * root.scale))
        text: root.speech
    }
}

import QtQuick
import Dospelin.GameUi

// Converts between the world, whose y points north, and the map view's own coordinates.
QtObject {
    required property point centre
    required property real halfHeight
    required property size viewport
    // Of the markers, in the world.
    required property real markerScale
    // Of anything on the map at the closest zoom, in the world, and the camera's half height there.
    required property real largestScale
    required property real closestHalfHeight
    // How far down the viewport the centre is drawn, 0 to 1.
    required property real horizon
    // A passing displacement, for the eye only.
    property real shake: 0

    // The length of one world unit, and where the world's (0, 0) lies.
    readonly property real unit: viewport.height / (2 * halfHeight)
    // Of something that keeps a scale of 1 in the world.
    readonly property real worldScale: unit / MapTheme.designUnit
    readonly property real largestScaleOnScreen: largestScale * viewport.height / (2 * closestHalfHeight) / MapTheme.designUnit
    readonly property point origin: Qt.point(viewport.width / 2 - centre.x * unit + shake, viewport.height * horizon + centre.y * unit + shake / 2)
    // From the centre up to the window's top, in world units.
    readonly property real above: viewport.height * horizon / unit

    function toWorld(at: point): point {
        return Qt.point((at.x - origin.x) / unit, (origin.y - at.y) / unit);
    }
}

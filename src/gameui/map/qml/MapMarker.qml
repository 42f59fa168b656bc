import QtQuick
import Dospelin.GameUi
import Dospelin.Widgets

// Stands on a point of the world and keeps a readable size at any zoom. Its own (0, 0) is that point.
// It is placed within the map view's plane, which moves as a whole when the camera pans.
Item {
    required property MapCamera camera
    required property string key
    required property point place
    // Its scale in the world. Units and incidents share the camera's, which follows the zoom and the marker size.
    property real scaleInTheWorld: camera.markerScale
    // The side of its zone, in its own units, which a finger can hit however small it is drawn.
    readonly property real zoneSide: Math.max(Theme.touch, Theme.touch / scale)

    x: place.x * camera.unit
    y: -place.y * camera.unit
    scale: scaleInTheWorld * camera.worldScale
}

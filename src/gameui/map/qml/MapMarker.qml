import QtQuick
import Dospelin.GameUi

// Stands on a point of the world and keeps a readable size at any zoom. Its own (0, 0) is that point.
// It is placed within the map view's plane, which moves as a whole when the camera pans.
Item {
    required property MapCamera camera
    required property string key
    required property point place

    x: place.x * camera.unit
    y: -place.y * camera.unit
    scale: camera.markerScaleOnScreen
}

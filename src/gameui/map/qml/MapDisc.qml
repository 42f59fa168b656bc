import QtQuick
import Dospelin.GameUi

// A circle on the ground, which grows with the zoom.
Rectangle {
    required property MapCamera camera
    property point centre
    // In world units.
    property real across

    x: camera.origin.x + centre.x * camera.unit - width / 2
    y: camera.origin.y - centre.y * camera.unit - height / 2
    width: across * camera.unit
    height: width
    radius: width / 2
}

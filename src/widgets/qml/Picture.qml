import QtQuick
import Dospelin.Widgets

// A resource, or a picture file in the data folder, drawn at the window's resolution. Give it a size.
Item {
    id: root

    property string path
    // Replaces the picture's colours unless it is clear.
    property color tint: Theme.clear
    // Pixels to read it at whatever its size, for a picture too slow to read again at every resize.
    property int resolution: 0
    property alias fillMode: image.fillMode
    property alias asynchronous: image.asynchronous

    Image {
        id: image

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        sourceSize.width: root.resolution || Math.ceil(root.width * Theme.scale)
        sourceSize.height: root.resolution || Math.ceil(root.height * Theme.scale)
        source: root.path && root.width > 0 && root.height > 0 ? "image://picture/" + (root.tint.a > 0 ? root.tint.toString().slice(1) : "plain") + "/" + encodeURIComponent(root.path) : ""
    }
}

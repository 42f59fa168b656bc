pragma ComponentBehavior: Bound
import QtQuick
import Dospelin.Widgets

// A person, stacked from the pictures that portraitLayers() names.
Rectangle {
    id: root

    property var layers: []
    property real size: Theme.tileSize

    implicitWidth: size
    implicitHeight: size
    radius: width * Theme.radius / Theme.tileSize
    color: Theme.tile

    Repeater {
        model: root.layers

        Picture {
            required property string modelData

            width: root.width
            height: root.height
            path: modelData
        }
    }
}

import QtQuick
import Dospelin.Widgets

// A pictogram on a rounded square washed with its colour.
Rectangle {
    id: root

    property alias path: pictogram.path
    property color accent: Theme.text
    property real size: Theme.tileSize

    implicitWidth: size
    implicitHeight: size
    radius: Theme.radius
    color: Theme.wash(accent)

    Pictogram {
        id: pictogram

        anchors.centerIn: parent
        size: Math.round(root.size * Theme.iconLarge / Theme.tileSize)
        color: root.accent
    }
}

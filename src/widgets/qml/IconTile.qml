import QtQuick
import Dospelin.Widgets

// A pictogram on a rounded square washed with its colour.
Rectangle {
    id: root

    property alias path: pictogram.path
    property color accent: Theme.text
    property real size: Theme.tileSize
    property color fill: Theme.wash(accent)
    // Where the square is drawn instead, at `surfacePlace` and with `surfaceOpacity`: in a list's layer of surfaces,
    // under every row (see ScrollList).
    property Item surfaces: null
    property point surfacePlace
    property real surfaceOpacity: 1
    readonly property Item listedSquare: Rectangle {
        parent: root.surfaces
        z: 1  // over the row's surface
        visible: root.surfaces !== null && root.visible
        x: root.surfacePlace.x
        y: root.surfacePlace.y
        width: root.width
        height: root.height
        radius: root.radius
        color: root.fill
        opacity: root.surfaceOpacity
    }

    implicitWidth: size
    implicitHeight: size
    radius: Theme.radius
    color: surfaces ? Theme.clear : fill

    Pictogram {
        id: pictogram

        anchors.centerIn: parent
        size: Math.round(root.size * Theme.iconLarge / Theme.tileSize)
        color: root.accent
    }
}

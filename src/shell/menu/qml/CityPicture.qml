import QtQuick
import Dospelin.Widgets

// A city's small map, or a sign that there is none.
Rectangle {
    id: root

    property string path
    property string emptyIcon: "Menu/map"

    color: Theme.mapLand
    clip: true

    Pictogram {
        anchors.centerIn: parent
        visible: root.path === ""
        path: root.emptyIcon
        size: Theme.illustration
        color: Theme.tile
    }
    Picture {
        anchors.fill: parent
        path: root.path
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
    }
}

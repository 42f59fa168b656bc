import QtQuick
import Dospelin.Widgets

// A city's small map, or a sign that there is none.
Rectangle {
    id: root

    property string path
    property string emptyIcon: "Menu/map"
    // Shows only the centre, where a small picture of the whole would show nothing.
    property bool closeUp: false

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
        resolution: root.closeUp ? 640 : 1024
        scale: root.closeUp ? 1.6 : 1
        asynchronous: true
    }
}

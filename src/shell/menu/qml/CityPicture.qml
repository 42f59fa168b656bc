import QtQuick
import Dospelin.Widgets

// A city's small map, or a sign that there is none.
Rectangle {
    id: root

    property string path
    property string emptyIcon: "Menu/map"
    // Shows only the centre, where a small picture of the whole would show nothing.
    property bool closeUp: false
    // Where the map comes from. The picture carries it in a corner, which filling the frame may cut off, so it
    // is told again over that corner, where it wraps.
    property string credit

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
    Rectangle {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: root.credit !== ""
        width: creditText.width + 2 * Theme.gapSmall
        height: creditText.height + 2 * Theme.gapTiny
        color: Theme.mapLand

        Label {
            id: creditText

            objectName: "credit"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width - 2 * Theme.gapSmall)
            text: root.credit
            kind: Label.Secondary
            horizontalAlignment: Text.AlignRight
        }
    }
}

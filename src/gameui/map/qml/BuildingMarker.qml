import QtQuick
import Dospelin.GameUi
import Dospelin.Widgets

MapMarker {
    id: root

    required property string name
    required property string icon
    required property string service
    // The plate under the icon; the show-all switch hides it with the units' badges.
    required property bool pinShown
    // A unit is being dragged; it is over this building.
    property bool lit: false
    property bool aimedAt: false
    readonly property Item zone: area

    signal pressed

    z: aimedAt ? MapTheme.topLayer : MapTheme.buildingLayer
    // A building is drawn in the world, as the map is: neither the zoom's marker scale nor the marker size is its.
    scaleInTheWorld: 1
    faces: [face]

    Rectangle {
        id: face

        anchors.centerIn: parent
        width: MapTheme.building
        height: width
        radius: Theme.radius
        color: root.pinShown || root.lit ? Theme.ground : "transparent"
        border.width: root.lit ? Theme.stroke : 0
        border.color: root.aimedAt ? Theme.text : Theme.serviceColor(root.service)
        scale: root.aimedAt ? MapTheme.targetScale : 1

        MapIcon {
            anchors.centerIn: parent
            size: MapTheme.buildingIcon
            path: root.icon
            color: Theme.serviceColor(root.service)
        }
    }

    MouseArea {
        id: area

        objectName: "mapBuilding"
        Accessible.name: root.name
        Accessible.role: Accessible.Button
        anchors.centerIn: parent
        width: root.zoneSide
        height: root.zoneSide
        onPressed: mouse => {
            if (root.yields(mapToItem(null, mouse.x, mouse.y)))
                mouse.accepted = false;
            else
                root.pressed();
        }
    }
}

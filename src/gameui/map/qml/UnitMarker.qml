import QtQuick
import Dospelin.GameUi
import Dospelin.Widgets

// A unit on the map. A tap selects it; a drag from it sends it. Points are in the scene's coordinates.
MapMarker {
    id: root

    required property string name
    required property int number
    required property string icon
    required property string service
    required property real lift
    // Its place among the units parked on this spot: in the middle, then to the right and left in turn.
    required property int slot
    required property bool front
    required property bool selected
    required property bool interactable
    required property string status
    required property string siren
    required property int seats
    required property int seatsTaken
    signal tapped
    signal dragStarted(point finger)
    signal dragged(point finger)
    signal dropped(point finger)
    signal dragCancelled

    z: MapTheme.unitLayer + (front ? MapTheme.frontLayer : 0) + (selected ? 0.5 : 0)
    faces: [disc]
    round: true
    Component.onDestruction: area.giveUp()

    UnitDisc {
        id: disc

        property real raised: root.lift > 0 ? MapTheme.liftBase + root.lift * MapTheme.liftPerUnit : 0
        property real aside: Math.ceil(root.slot / 2) * (root.slot % 2 ? 1 : -1) * MapTheme.slotWidth

        x: aside - width / 2
        y: -height / 2 - raised
        color: Theme.serviceColor(root.service)
        icon: root.icon
        number: root.number
        selected: root.selected
        status: root.status
        siren: root.siren
        seats: root.seats
        seatsTaken: root.seatsTaken
        textScale: Math.max(1, MapTheme.smallestText / (MapTheme.badgeFont * root.scale))
        scale: area.pressed ? 1.1 : 1

        Behavior on aside {
            NumberAnimation {
                duration: Theme.move
                easing.type: Easing.OutQuad
            }
        }
        Behavior on raised {
            NumberAnimation {
                duration: Theme.move
                easing.type: Easing.OutQuad
            }
        }
    }

    MouseArea {
        id: area

        property point pressedAt
        property bool dragging: false

        function giveUp() {
            if (dragging)
                root.dragCancelled();
            dragging = false;
        }

        objectName: "mapUnit" + root.number
        Accessible.name: root.number + " " + root.name
        Accessible.role: Accessible.Button
        anchors.centerIn: disc
        width: root.zoneSide
        height: root.zoneSide
        enabled: root.interactable
        onPressed: mouse => {
            pressedAt = mapToItem(null, mouse.x, mouse.y);
            mouse.accepted = !root.yields(pressedAt);
        }
        onPositionChanged: mouse => {
            const finger = mapToItem(null, mouse.x, mouse.y);
            if (!dragging && Math.hypot(finger.x - pressedAt.x, finger.y - pressedAt.y) > drag.threshold) {
                dragging = true;
                root.dragStarted(finger);
            }
            if (dragging)
                root.dragged(finger);
        }
        onReleased: mouse => {
            if (dragging)
                root.dropped(mapToItem(null, mouse.x, mouse.y));
            else
                root.tapped();
            dragging = false;
        }
        onCanceled: giveUp()
    }
}

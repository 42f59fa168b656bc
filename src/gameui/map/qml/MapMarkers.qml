pragma ComponentBehavior: Bound
import QtQuick
import Dospelin.GameUi
import Dospelin.Widgets

// Buildings, incidents and units, and the drag that sends one of the last to one of the others.
Item {
    id: root

    required property MapView controller
    required property MapCamera camera
    // The part of the view that nothing lies over, in the view's coordinates.
    property rect freeArea: Qt.rect(0, 0, camera.viewport.width, camera.viewport.height)
    property bool dragging: false
    // The key of the incident or building under the dragging finger.
    property string aim
    // The last press was a finger's, on a pin. Lifted, it hovers nowhere, yet it has not gone to a panel.
    property bool pinTouched: false

    function toWorld(finger: point): point {
        const at = mapFromItem(null, finger.x, finger.y);
        return Qt.point(at.x / camera.unit, -at.y / camera.unit);
    }

    // Of the markers under the finger, the one whose middle is nearest to it.
    function keyUnder(markers, finger: point): string {
        let key = "";
        let nearest = Infinity;
        for (let index = 0; index < markers.count; ++index) {
            const marker = markers.itemAt(index);
            const at = marker.zone.mapFromItem(null, finger.x, finger.y);
            const distance = Math.hypot(at.x - marker.zone.width / 2, at.y - marker.zone.height / 2);
            if (marker.zone.contains(at) && distance < nearest) {
                key = marker.key;
                nearest = distance;
            }
        }
        return key;
    }

    // The marker of which the finger is on what shows, drawn over the others.
    function keyShownUnder(markers, finger: point): string {
        for (let index = markers.count - 1; index >= 0; --index) {
            if (markers.itemAt(index).shows(finger))
                return markers.itemAt(index).key;
        }
        return "";
    }

    function aimAt(finger: point) {
        aim = keyShownUnder(incidents, finger) || keyShownUnder(buildings, finger) || keyUnder(incidents, finger) || keyUnder(buildings, finger);
    }

    function endDrag() {
        dragging = false;
        aim = "";
    }

    Repeater {
        id: buildings

        model: root.controller.buildings

        BuildingMarker {
            camera: root.camera
            lit: root.dragging
            aimedAt: root.aim === key
            onPressed: root.controller.pressBuilding(key)
        }
    }

    Repeater {
        model: root.controller.device

        MapMarker {
            objectName: "mapDevice"
            camera: root.camera
            scaleInTheWorld: 1

            Rectangle {
                anchors.centerIn: parent
                width: MapTheme.device * 3
                height: width
                radius: width / 2
                color: Theme.wash(Theme.text)
            }

            Rectangle {
                anchors.centerIn: parent
                width: MapTheme.device
                height: width
                radius: width / 2
                color: Theme.text
                border.width: Theme.stroke
                border.color: Theme.ground
            }
        }
    }

    Repeater {
        id: incidents

        model: root.controller.incidents

        IncidentPin {
            camera: root.camera
            lit: root.dragging
            aimedAt: root.aim === key
            onPressed: byFinger => {
                root.pinTouched = byFinger;
                root.controller.pressIncident(key);
            }
        }
    }

    Repeater {
        model: root.controller.units

        UnitMarker {
            camera: root.camera
            onTapped: root.controller.tapUnit(key)
            onDragStarted: finger => {
                root.dragging = true;
                root.controller.startUnitDrag(key, root.toWorld(finger));
            }
            onDragged: finger => {
                root.aimAt(finger);
                root.controller.dragUnit(key, root.toWorld(finger));
            }
            onDropped: finger => {
                root.aimAt(finger);
                root.controller.dropUnit(key, root.aim, root.toWorld(finger));
                root.endDrag();
            }
            onDragCancelled: {
                root.controller?.cancelUnitDrag(key);
                root.endDrag();
            }
        }
    }

    Repeater {
        model: root.controller.units

        UnitSpeech {
            camera: root.camera
            freeArea: root.freeArea
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Dospelin.GameUi
import Dospelin.Widgets

// An incident: an amber pin whose tip is on the spot, with a pictogram for each service that is needed.
MapMarker {
    id: root

    required property string name
    required property string icon
    required property var services
    required property bool front
    required property bool opened
    // Not looked at yet.
    required property bool waiting
    required property int blinks
    required property int orderBlinks
    // A unit is being dragged; it is over this pin.
    property bool lit: false
    property bool aimedAt: false
    readonly property Item zone: area
    readonly property color edge: aimedAt || opened ? Theme.text : Theme.attention

    signal pressed(bool byFinger)

    z: aimedAt ? MapTheme.topLayer : MapTheme.incidentLayer + (front ? MapTheme.frontLayer : 0)
    faces: [head, tip]
    onBlinksChanged: ripple.restart()
    onOrderBlinksChanged: nod.restart()
    Component.onCompleted: ripple.start()

    Rectangle {
        id: wave

        property real progress: 1

        anchors.centerIn: parent
        width: MapTheme.pin * 3
        height: width
        radius: width / 2
        color: Theme.attention
        visible: progress < 1
        scale: progress
        opacity: (1 - progress) / 2

        NumberAnimation {
            id: ripple

            target: wave
            property: "progress"
            loops: root.waiting ? 3 : 1
            from: 0
            to: 1
            duration: Theme.pulse
            easing.type: Easing.OutQuad
        }
    }

    Item {
        id: pin

        property real bounce: 1

        scale: bounce * (root.aimedAt ? MapTheme.targetScale : area.pressed ? 0.94 : 1)

        NumberAnimation {
            id: nod

            target: pin
            property: "bounce"
            from: MapTheme.targetScale
            to: 1
            duration: Theme.move
        }

        Rectangle {
            id: tip

            x: -width / 2
            y: -MapTheme.pinTip - height / 2
            width: MapTheme.pinTip * Math.SQRT2
            height: width
            rotation: 45
            antialiasing: true
            color: root.edge
        }

        Rectangle {
            id: head

            x: -width / 2
            y: -MapTheme.pinTip - height
            width: icons.width + MapTheme.pin - MapTheme.pinIcon
            height: MapTheme.pin
            radius: Theme.radius
            color: root.lit ? Qt.tint(Theme.panel, Theme.wash(Theme.attention)) : Theme.panel
            border.width: Theme.stroke
            border.color: root.edge

            Row {
                id: icons

                anchors.centerIn: parent
                spacing: Theme.gapTiny

                MapIcon {
                    visible: root.services.length === 0
                    size: MapTheme.pinIcon
                    path: visible ? root.icon : ""
                    color: Theme.attention
                }

                Repeater {
                    model: root.services

                    MapIcon {
                        required property string modelData

                        size: MapTheme.pinIcon
                        path: Theme.serviceIcon(modelData)
                        color: Theme.serviceColor(modelData)
                    }
                }
            }
        }
    }

    MouseArea {
        id: area

        // From the top of the head to a little below the tip.
        readonly property real drawnHeight: head.height + MapTheme.pinTip + Theme.gap

        objectName: "mapIncident"
        Accessible.name: root.name
        Accessible.role: Accessible.Button
        x: -width / 2
        y: head.y - (height - drawnHeight) / 2
        width: Math.max(head.width, root.zoneSide)
        height: Math.max(drawnHeight, root.zoneSide)
        onPressed: mouse => {
            if (root.yields(mapToItem(null, mouse.x, mouse.y)))
                mouse.accepted = false;
            else
                root.pressed(mouse.source !== Qt.MouseEventNotSynthesized);
        }
    }
}

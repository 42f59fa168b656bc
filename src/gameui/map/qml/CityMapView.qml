import QtQuick
import Dospelin.GameUi
import Dospelin.Widgets

// The city and all that stands on it. It fills the window, under every panel.
Item {
    id: root

    objectName: "cityMapView"

    required property MapView controller
    // The part of the view that no panel lies over: bubbles keep within it, and the map's credit stands in its
    // lower right corner.
    property real freeTop: 0
    property real freeBottom: height
    property real freeLeft: 0
    property real freeRight: width
    // How much of the free part's foot the credit takes, which other panels leave to it.
    readonly property real creditHeight: creditStrip.visible ? creditStrip.height : 0
    // A panel's control has the keyboard's focus. A press on the map takes it back.
    readonly property bool interfaceSelected: Window.activeFocusItem?.activeFocusOnTab ?? false

    // From the camera's centre up to the panels over the map, with room for a pin below them.
    readonly property real clearAbove: mapCamera.above - (freeTop + (MapTheme.pin + MapTheme.pinTip + Theme.gap) * mapCamera.markerScale * mapCamera.worldScale) / mapCamera.unit

    onInterfaceSelectedChanged: controller?.setInterfaceSelected(interfaceSelected)
    onClearAboveChanged: controller?.setClearAbove(clearAbove)
    Component.onCompleted: controller?.setClearAbove(clearAbove)
    // Coming into view it takes the keys from whatever control the screen before it had focused.
    onVisibleChanged: {
        if (visible)
            forceActiveFocus();
    }

    MapCamera {
        id: mapCamera

        centre: root.controller.centre
        halfHeight: root.controller.halfHeight
        markerScale: root.controller.markerScale
        largestScale: root.controller.largestScale
        closestHalfHeight: root.controller.closestHalfHeight
        viewport: Qt.size(root.width, root.height)
        horizon: Theme.portrait ? MapTheme.uprightHorizon : 0.5
        shake: MapTheme.shake * quake.strength * Math.sin(quake.strength * 24 * Math.PI)
    }

    Binding {
        target: MapTheme
        property: "largestScale"
        value: mapCamera.largestScaleOnScreen
    }

    NumberAnimation {
        id: quake

        property real strength: 0

        target: quake
        property: "strength"
        from: 1
        to: 0
        duration: 3 * Theme.pulse
    }

    Connections {
        target: root.controller

        function onShaken() {
            quake.restart();
        }

        function onStepped() {
            roads.refresh();
            routes.refresh();
        }
    }

    MapGround {
        x: mapCamera.origin.x
        y: mapCamera.origin.y
        controller: root.controller
        unit: mapCamera.unit
    }

    MapEffects {
        anchors.fill: parent
        controller: root.controller
        camera: mapCamera
    }

    MapLines {
        id: roads

        objectName: "mapRoads"
        anchors.fill: parent
        roads: true
        origin: mapCamera.origin
        unit: mapCamera.unit
        color: Theme.faint
    }

    MapLines {
        id: routes

        objectName: "mapRoutes"
        anchors.fill: parent
        origin: mapCamera.origin
        unit: mapCamera.unit
        routeWidth: MapTheme.routeWidth
        color: Theme.text
        serviceColors: ({
                "police": Theme.police,
                "medical": Theme.medical,
                "fire": Theme.fire,
                "army": Theme.army
            })
    }

    PinchArea {
        anchors.fill: parent
        onPinchUpdated: pinch => root.controller.pinch(pinch.scale / pinch.previousScale)

        MouseArea {
            id: surface

            readonly property int anglePerNotch: 120
            property point pressedAt
            property bool dragging: false

            objectName: "map"
            Accessible.name: Tr.text("map.accessibleName")
            anchors.fill: parent
            hoverEnabled: true
            onContainsMouseChanged: root.controller?.setPointerOverMap(containsMouse || markers.pinTouched)
            onWheel: wheel => root.controller.turnWheel(wheel.angleDelta.y / anglePerNotch)
            onPressed: mouse => {
                pressedAt = Qt.point(mouse.x, mouse.y);
                dragging = false;
                markers.pinTouched = false;
                root.controller.pressMap(mapCamera.toWorld(pressedAt));
            }
            onPositionChanged: mouse => {
                if (!pressed)
                    return;
                if (!dragging && Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) > Theme.gapSmall) {
                    dragging = true;
                    root.controller.startMapDrag(mapCamera.toWorld(pressedAt));
                }
                if (dragging)
                    root.controller.dragMap(mapCamera.toWorld(Qt.point(mouse.x, mouse.y)));
            }
            onReleased: root.controller.releaseMap()
            onCanceled: root.controller?.releaseMap()
        }

        MapMarkers {
            id: markers

            x: mapCamera.origin.x
            y: mapCamera.origin.y
            controller: root.controller
            camera: mapCamera
            freeArea: Qt.rect(root.freeLeft, root.freeTop, root.freeRight - root.freeLeft, root.freeBottom - root.freeTop)
        }
    }

    // Where the map's data come from, whole in the corner however the map lies.
    Rectangle {
        id: creditStrip

        x: root.freeRight - width
        y: root.freeBottom - height
        visible: root.controller.credit !== ""
        width: credit.width + 2 * Theme.gapSmall
        height: credit.height + 2 * Theme.gapTiny
        color: Theme.mapLand

        Label {
            id: credit

            objectName: "mapCredit"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.freeRight - root.freeLeft - 2 * Theme.gapSmall)
            text: root.controller.credit
            kind: Label.Secondary
            horizontalAlignment: Text.AlignRight
        }
    }

    // Over the map and its markers, so that it sees each press before they do, and lets it go on to them.
    Item {
        anchors.fill: parent

        PointHandler {
            onActiveChanged: {
                if (active)
                    root.forceActiveFocus();
            }
        }
    }
}

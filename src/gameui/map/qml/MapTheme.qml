pragma Singleton
import QtQuick
import Dospelin.Widgets

// The sizes of what stands on the map, in canvas units at a marker scale of 1.
QtObject {
    // Canvas units to a world unit where those sizes are drawn as they stand: at the zoom that a duty starts with, on
    // the smallest canvas of the orientation. That zoom shows 50 world units above and below the centre across and 90
    // upright, where the canvas is narrower and a finger needs the same room. Markers keep their size in the world,
    // and so grow and shrink with the map.
    readonly property real designUnit: Theme.smallestCanvas.height / (2 * (Theme.portrait ? 90 : 50))
    readonly property int unit: 34
    readonly property int unitIcon: 23
    readonly property int badge: 17
    readonly property int badgeIcon: 12
    readonly property int badgeFont: 11
    readonly property int slotWidth: 42
    readonly property int seat: 7
    readonly property int pin: 38
    readonly property int pinIcon: 22
    readonly property int pinTip: 9
    readonly property int building: 26
    readonly property int buildingIcon: 19
    readonly property int device: 14
    readonly property int bubbleWidth: 190
    readonly property real routeWidth: 3.5
    readonly property int shake: 10
    // Upright, sheets cover the lower half, and what the camera follows must stay above them.
    readonly property real uprightHorizon: 0.39

    // A unit on site is lifted by 4, the next by 7.5, and so on: that must clear the pin, then one another.
    readonly property real liftPerUnit: 10.6
    readonly property int liftBase: 24
    // The largest scale at which anything on the map is shown, and so the one at which its pictograms are drawn. The
    // map view sets it, as it depends on the window.
    property real largestScale: 1
    // However far the camera goes, no text on a marker is drawn smaller.
    readonly property real smallestText: 9
    readonly property real targetScale: 1.2

    // Scenario events. Widths are in world units.
    readonly property real effectWidth: 16
    readonly property int effectFigures: 6
    readonly property real effectRing: 0.72
    readonly property real blastWidth: 30
    readonly property int snowflakes: 70
    readonly property int snowfall: 9000

    // Drawing order.
    readonly property int buildingLayer: 0
    readonly property int incidentLayer: 1
    readonly property int unitLayer: 2
    readonly property int frontLayer: 3
    readonly property int topLayer: 6
    readonly property int bubbleLayer: 7

    // Milliseconds between two changes of a siren's light.
    readonly property int blueSiren: 400
    readonly property int redSiren: 200
}

pragma Singleton
import QtQuick

// Every colour and size of the game. Sizes are canvas units: the stage scales the canvas to the window.
QtObject {
    // These three are kept by the stage. The size is in pixels.
    property size windowSize: Qt.size(1280, 720)
    property real devicePixelRatio: 1
    property bool portrait: false

    readonly property size smallestCanvas: portrait ? Qt.size(375, 667) : Qt.size(1280, 720)
    readonly property real scale: Math.max(0.1, Math.min(windowSize.width / smallestCanvas.width, windowSize.height / smallestCanvas.height))
    // Device pixels per canvas unit: the resolution at which pictures are drawn.
    readonly property real pixelScale: scale * devicePixelRatio

    readonly property color ground: "#0b1016"
    readonly property color panel: "#111821"
    readonly property color row: "#1a2430"
    readonly property color button: "#1f2b39"
    readonly property color border: "#263240"
    readonly property color tile: "#2a3644"
    readonly property color outline: "#3a4a5d"
    readonly property color clear: "transparent"
    readonly property color cinema: "black"
    readonly property color scrim: "#cc05080c"

    readonly property color text: "#e8eef5"
    readonly property color muted: "#93a3b5"
    readonly property color faint: "#6b7d92"
    readonly property color danger: "#ff8f85"
    readonly property color caller: danger
    readonly property color good: medical
    readonly property color attention: "#ffc145"
    readonly property color textOnAttention: "#1a1400"

    readonly property color police: "#4c9aff"
    readonly property color medical: "#3ddc97"
    readonly property color fire: "#ff6b4a"
    readonly property color army: "#b5b86a"

    readonly property color mapLand: "#141b24"
    readonly property color mapPark: "#15291f"
    readonly property color mapWater: "#0a2236"

    readonly property string fontFamily: "Inter"
    readonly property int fontBody: 15
    readonly property int fontSecondary: 13
    readonly property int fontHeading: 12
    readonly property int fontTitle: 20
    readonly property int fontDisplay: portrait ? 32 : 48
    readonly property int fontLogo: portrait ? 44 : 54
    readonly property int fontSmallest: 9
    readonly property real headingSpacing: 1
    readonly property real proseLineHeight: 1.15

    readonly property int radius: 8
    readonly property int panelRadius: 12
    readonly property int hairline: 1
    readonly property int stroke: 2
    readonly property int gapTiny: 2
    readonly property int gapSmall: 4
    readonly property int gap: 8
    readonly property int gapLarge: 12
    readonly property int margin: 16
    readonly property int marginLarge: 24
    readonly property int touch: 44
    readonly property int iconSmall: 16
    readonly property int icon: 20
    readonly property int iconLarge: 26
    readonly property int tileSize: 40
    readonly property int illustration: portrait ? 72 : 112
    readonly property int rowHeight: 56
    readonly property int barHeight: 4
    readonly property int topBarHeight: portrait ? 56 : 60
    readonly property int dutyListWidth: 280
    readonly property int dutyAlertWidth: 360
    readonly property int dutyReputationWidth: 202
    readonly property int newsShortest: 188
    readonly property int newsTallest: 480
    readonly property int dragThreshold: 6
    readonly property int cardWidth: 260
    readonly property int stockWidth: 394
    readonly property int tooltipWidth: 280
    readonly property int consoleWidth: 860
    readonly property size bannerSize: Qt.size(322, 150.5)
    readonly property size bannerZoom: Qt.size(1.09, 1.19)
    readonly property int dialogWidth: 460
    readonly property int wideDialogWidth: 620
    readonly property int incidentWindowWidth: 372
    readonly property int incidentWindowHeight: 420
    readonly property int sheetHeight: 380
    readonly property int menuInset: 84
    readonly property int menuWidth: 330
    readonly property int menuPageWidth: 960
    readonly property int cityCardHeight: 460
    readonly property int onSiteFace: 36

    readonly property real disabledOpacity: 0.35
    // How much of a colour shows in the surface behind its pictogram.
    readonly property real washOpacity: 0.16
    // For panels that lie over the map.
    readonly property real glassOpacity: 0.96

    // Milliseconds.
    readonly property int frame: 16
    readonly property int quick: 120
    readonly property int move: 200
    readonly property int pulse: 900
    readonly property int hitPulse: 500
    readonly property int creditsScroll: 20000
    readonly property int tooltipDelay: 450
    readonly property int tooltipTouchTime: 4000

    // The colour of "police", "medical", "fire" or "army"; any other name is neutral.
    function serviceColor(service: string): color {
        switch (service) {
        case "police":
            return police;
        case "medical":
            return medical;
        case "fire":
            return fire;
        case "army":
            return army;
        default:
            return text;
        }
    }

    function serviceIcon(service: string): string {
        return "Ui/Service/" + service;
    }

    function faded(base: color, alpha: real): color {
        return Qt.rgba(base.r, base.g, base.b, alpha);
    }

    function wash(base: color): color {
        return faded(base, washOpacity);
    }

    // The fill of a control under the pointer or the finger.
    function reacting(base: color, hovered: bool, pressed: bool): color {
        if (!pressed && !hovered)
            return base;
        return Qt.tint(base, pressed ? faded(muted, 0.3) : faded(text, 0.07));
    }
}

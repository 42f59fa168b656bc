import QtQuick
import Dospelin.Widgets

// Explains its parent item when the pointer rests on it or a finger taps it.
Item {
    id: root

    property string text
    // How wide its lines may grow before they wrap.
    property real lineWidth: Theme.tooltipWidth
    // Off where a tap has another meaning; the owner then calls `showBriefly` on a long press.
    property bool showsOnTap: true
    property bool showsOnHover: true

    function show() {
        // A pointer that rested on a control keeps its hover when the control's screen is closed under it.
        if (!text || !visible)
            return;
        Tooltips.text = Qt.binding(() => root.text);
        Tooltips.lineWidth = Qt.binding(() => root.lineWidth);
        Tooltips.owner = root;
    }

    function showBriefly() {
        show();
        expiry.restart();
    }

    function hide() {
        if (Tooltips.owner !== root)
            return;
        Tooltips.owner = null;
        Tooltips.text = "";
    }

    anchors.fill: parent
    visible: text !== ""
    onVisibleChanged: hide()
    Component.onDestruction: hide()

    HoverHandler {
        id: hover

        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onHoveredChanged: {
            if (!expiry.running)
                root.hide();
        }
    }
    TapHandler {
        enabled: root.showsOnTap
        acceptedDevices: PointerDevice.TouchScreen
        onTapped: root.showBriefly()
    }
    Timer {
        interval: Theme.tooltipDelay
        running: hover.hovered && root.showsOnHover
        onTriggered: root.show()
    }
    Timer {
        id: expiry

        interval: Theme.tooltipTouchTime
        onTriggered: root.hide()
    }
}

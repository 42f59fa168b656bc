import QtQuick
import Dospelin.Widgets

// A panel that is only its header while closed, and slides open to as much of its list as fits.
Panel {
    id: root

    // Both are made only while the panel is visible, so the other orientation's copy costs nothing.
    property alias header: headerLoader.sourceComponent
    property alias list: listLoader.sourceComponent
    property bool open: false
    property real tallest
    property real headerGap: Theme.gap
    // For a panel that stands on the lower edge of the screen.
    property bool squareBottom: false

    readonly property real padding: Theme.gap + Theme.gapTiny
    readonly property real closedHeight: Theme.touch + Theme.gapTiny
    readonly property real wantedHeight: open ? Theme.touch + headerGap + listLoader.implicitHeight + padding : closedHeight

    height: Math.min(wantedHeight, tallest)
    glass: !squareBottom

    Behavior on height  {
        NumberAnimation {
            duration: Theme.move
            easing.type: Easing.OutCubic
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.panelRadius
        visible: root.squareBottom
        color: root.color
    }
    Loader {
        id: headerLoader

        x: root.padding
        width: parent.width - 2 * root.padding
        height: Theme.touch
        active: root.visible
    }
    Loader {
        id: listLoader

        x: root.padding
        y: Theme.touch + root.headerGap
        width: headerLoader.width
        height: Math.max(0, root.height - y - root.padding)
        active: root.visible && (root.open || root.height > root.closedHeight)
        clip: true
    }
}

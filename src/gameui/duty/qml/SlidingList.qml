import QtQuick
import QtQuick.Templates as T
import Dospelin.Widgets

// A panel that is only its header while closed, and slides open to as much of its list as fits.
Panel {
    id: root

    // Each is made to fill its place.
    required property Item header
    required property Item list
    property bool open: false
    property real tallest
    property real headerGap: Theme.gap
    // For a panel that stands on the lower edge of the screen.
    property bool squareBottom: false

    // Presses on the header and the rows wait for the slide to end.
    readonly property bool sliding: slide.running
    readonly property real padding: Theme.gap + Theme.gapTiny
    readonly property real closedHeight: Theme.touch + Theme.gapTiny
    readonly property real wantedHeight: open ? Theme.touch + headerGap + list.implicitHeight + padding : closedHeight

    height: Math.min(wantedHeight, tallest)
    glass: !squareBottom

    Behavior on height  {
        NumberAnimation {
            id: slide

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
    T.Control {
        x: root.padding
        width: parent.width - 2 * root.padding
        height: Theme.touch
        contentItem: root.header
    }
    T.Control {
        x: root.padding
        y: Theme.touch + root.headerGap
        width: parent.width - 2 * root.padding
        height: Math.max(0, root.height - y - root.padding)
        visible: root.open || root.height > root.closedHeight
        clip: true
        contentItem: root.list
    }
}

import QtQuick
import Dospelin.Widgets

// A ring that keeps spreading from its parent, for what cannot wait.
Rectangle {
    id: root

    property real spread

    z: -1
    anchors.fill: parent
    anchors.margins: -spread * Theme.gap
    radius: Theme.panelRadius + spread * Theme.gap
    color: Theme.attention
    opacity: (1 - spread) / 2

    NumberAnimation on spread {
        running: root.visible
        loops: Animation.Infinite
        from: 0
        to: 1
        duration: Theme.pulse
    }
}

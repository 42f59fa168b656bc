import QtQuick
import Dospelin.Widgets

// The surface of a window, list or card. Input does not fall through it.
Rectangle {
    id: root

    // Lets a drag that begins on the panel move the page or list that it lies in.
    property bool passesDrags: false
    // Lets the map show faintly through.
    property bool glass: false

    radius: Theme.panelRadius
    color: glass ? Theme.faded(Theme.panel, Theme.glassOpacity) : Theme.panel
    border.color: Theme.border
    border.width: Theme.hairline

    InputShield {
        preventStealing: !root.passesDrags
    }
}

import QtQuick
import Dospelin.Widgets

// The surface of a window, list or card. Input does not fall through it.
Rectangle {
    // Lets the map show faintly through.
    property bool glass: false

    radius: Theme.panelRadius
    color: glass ? Theme.faded(Theme.panel, Theme.glassOpacity) : Theme.panel
    border.color: Theme.border
    border.width: Theme.hairline

    InputShield {
    }
}

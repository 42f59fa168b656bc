import QtQuick
import Dospelin.Widgets

// Turns while something of unknown length is under way.
Pictogram {
    id: root

    path: "Ui/spinner"
    color: Theme.attention
    size: Theme.iconLarge

    RotationAnimation on rotation {
        running: root.visible
        from: 0
        to: 360
        duration: Theme.pulse
        loops: Animation.Infinite
    }
}

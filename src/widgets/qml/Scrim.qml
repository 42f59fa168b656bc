import QtQuick
import Dospelin.Widgets

// Dims and blocks everything under it.
Rectangle {
    anchors.fill: parent
    color: Theme.scrim

    InputShield {
    }
}

import QtQuick
import Dospelin.GameUi
import Dospelin.Widgets

// A small dark disc on a unit's rim.
Rectangle {
    width: MapTheme.badge
    height: MapTheme.badge
    radius: height / 2
    color: Theme.ground
}

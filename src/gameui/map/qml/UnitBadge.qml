import QtQuick
import Dospelin.GameUi
import Dospelin.Widgets

// A small dark disc on a unit's rim. It is a picture, as the pictograms are, so that the badges and pictograms
// of all units on the map are drawn together.
Item {
    width: MapTheme.badge
    height: MapTheme.badge

    MapIcon {
        size: MapTheme.badge
        path: "Shapes/disc"
        color: Theme.ground
    }
}

import QtQuick
import Dospelin.GameUi
import Dospelin.Widgets

// A marker's pictogram. It is drawn once, large enough to stay sharp however the marker is scaled.
Item {
    id: root

    property alias path: pictogram.path
    property alias color: pictogram.color
    property real size

    implicitWidth: size
    implicitHeight: size

    Pictogram {
        id: pictogram

        x: (root.size - size) / 2
        y: x
        size: root.size * MapTheme.largestScale
        scale: 1 / MapTheme.largestScale
    }
}

import QtQuick
import Dospelin.Widgets

// A one-colour symbol by its resource path.
Picture {
    property color color: Theme.text
    property real size: Theme.icon

    implicitWidth: size
    implicitHeight: size
    tint: color
}

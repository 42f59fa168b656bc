import QtQuick
import Dospelin.GameUi
import Dospelin.Widgets

// A unit's radio line.
Rectangle {
    property alias text: label.text

    width: label.contentWidth + 2 * Theme.gap
    height: label.contentHeight + 2 * Theme.gapSmall
    radius: Theme.radius
    color: Theme.text

    Label {
        id: label

        objectName: "speechBubble"
        x: Theme.gap
        y: Theme.gapSmall
        width: MapTheme.bubbleWidth
        kind: Label.Strong
        font.pixelSize: Theme.fontSecondary
        color: Theme.ground
    }
}

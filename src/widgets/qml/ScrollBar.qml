import QtQuick
import QtQuick.Templates as T
import Dospelin.Widgets

// A thin bar that shows whenever there is more than fits.
T.ScrollBar {
    id: root

    implicitWidth: Theme.gap
    leftPadding: Theme.gap - Theme.barHeight
    minimumSize: 0.08
    visible: size < 0.999
    hoverEnabled: true

    contentItem: Rectangle {
        radius: width / 2
        color: root.pressed || root.hovered ? Theme.muted : Theme.outline
    }
}

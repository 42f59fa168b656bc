import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dospelin.Widgets

// A column of items that scrolls when it is taller than the pane. Children use the `Layout` properties.
Flickable {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    // For the children: clear of the bar, which would otherwise lie over their right ends.
    readonly property real rowWidth: column.width

    implicitHeight: column.implicitHeight
    contentHeight: column.implicitHeight
    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollBar {
        id: bar
    }

    ColumnLayout {
        id: column

        width: root.width - (bar.visible ? bar.width : 0)
        spacing: Theme.gap
    }
}

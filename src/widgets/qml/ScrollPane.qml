import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dospelin.Widgets

// A column of items that scrolls when it is taller than the pane. Children use the `Layout` properties.
Flickable {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing

    implicitHeight: column.implicitHeight
    contentHeight: column.implicitHeight
    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollBar {
    }

    ColumnLayout {
        id: column

        width: root.width
        spacing: Theme.gap
    }
}

import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets

// A panel in the middle of its parent, as tall as its column of children but never larger than the canvas.
Panel {
    id: root

    default property alias content: column.data
    property real preferredWidth: Theme.dialogWidth
    readonly property real padding: Theme.portrait ? Theme.margin : Theme.marginLarge

    anchors.centerIn: parent
    width: Math.min(preferredWidth, parent.width - 2 * Theme.gapLarge)
    height: Math.min(column.implicitHeight + 2 * padding, parent.height - 2 * Theme.gapLarge)
    border.color: Theme.outline
    opacity: visible ? 1 : 0

    Behavior on opacity {
        NumberAnimation {
            duration: Theme.quick
        }
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: root.padding
        spacing: Theme.margin
    }
}

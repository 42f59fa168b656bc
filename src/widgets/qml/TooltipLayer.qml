import QtQuick
import Dospelin.Widgets

// Draws the current tooltip above its owner, or below when there is no room, and always on the canvas.
Item {
    id: root

    readonly property rect target: Tooltips.owner ? mapFromItem(Tooltips.owner, 0, 0, Tooltips.owner.width, Tooltips.owner.height) : Qt.rect(0, 0, 0, 0)

    Rectangle {
        readonly property real above: root.target.y - height - Theme.gap

        objectName: "tooltip"
        visible: Tooltips.owner !== null
        x: Math.max(Theme.gap, Math.min(root.width - width - Theme.gap, root.target.x + (root.target.width - width) / 2))
        y: above >= Theme.gap ? above : root.target.y + root.target.height + Theme.gap
        width: label.width + 2 * Theme.gapLarge
        height: label.height + 2 * Theme.gap
        radius: Theme.radius
        color: Theme.text

        Label {
            id: label

            anchors.centerIn: parent
            width: Math.min(implicitWidth, Tooltips.lineWidth)
            text: Tooltips.text
            kind: Label.Secondary
            color: Theme.ground
        }
    }
}

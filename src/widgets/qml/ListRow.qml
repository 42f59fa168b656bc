import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dospelin.Widgets

// A pressable row: tile, `text` over `detail`, then its children, which are laid out at the right end.
T.AbstractButton {
    id: root

    default property alias trailing: trailingRow.data
    // Items that stand in place of the tile, such as a portrait.
    property alias leading: leadingRow.data
    property string iconPath
    property color accent: Theme.text
    property string detail
    property color detailColor: Theme.muted
    property bool selected: false
    // Where the row's surface lies: in a list, in its layer of surfaces under every row; elsewhere under the row.
    readonly property Item surfaces: ListView.view?.surfaces ?? null
    // Where the leading items begin, in the list's content, for a tile that draws its square among the surfaces.
    readonly property point leadingPlace: Qt.point(x + leftPadding + leadingRow.x, y + topPadding + leadingRow.y)
    readonly property Item surface: Rectangle {
        parent: root.surfaces ?? (root as Item)
        z: -1
        visible: root.visible
        x: root.surfaces ? root.x : 0
        y: root.surfaces ? root.y : 0
        width: root.width
        height: root.height
        opacity: root.surfaces ? root.opacity : 1
        radius: Theme.radius
        color: Theme.reacting(Theme.row, root.hovered && root.enabled, root.down)
        border.color: Theme.text
        border.width: root.selected || root.visualFocus ? Theme.hairline : 0
    }

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.rowHeight, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: Theme.gap + Theme.gapTiny
    verticalPadding: Theme.gap
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.name: text

    contentItem: RowLayout {
        spacing: Theme.gap + Theme.gapTiny

        IconTile {
            visible: path !== ""
            path: root.iconPath
            accent: root.accent
            surfaces: root.surfaces
            surfacePlace: Qt.point(root.x + root.leftPadding + x, root.y + root.topPadding + y)
            surfaceOpacity: root.opacity
        }
        Row {
            id: leadingRow

            visible: children.length > 0
        }
        ColumnLayout {
            spacing: Theme.gapTiny

            Label {
                text: root.text
                kind: Label.Strong
                oneLine: true
                Layout.fillWidth: true
            }
            Label {
                visible: text !== ""
                text: root.detail
                kind: Label.Secondary
                color: root.detailColor
                Layout.fillWidth: true
            }
        }
        RowLayout {
            id: trailingRow

            visible: children.length > 0
            spacing: Theme.gap
            Layout.fillWidth: false
        }
    }
}

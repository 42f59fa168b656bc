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

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.rowHeight, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: Theme.gap + Theme.gapTiny
    verticalPadding: Theme.gap
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.name: text

    background: Rectangle {
        radius: Theme.radius
        color: Theme.reacting(Theme.row, root.hovered && root.enabled, root.down)
        border.color: Theme.text
        border.width: root.selected || root.visualFocus ? Theme.hairline : 0
    }

    contentItem: RowLayout {
        spacing: Theme.gap + Theme.gapTiny

        IconTile {
            visible: path !== ""
            path: root.iconPath
            accent: root.accent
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

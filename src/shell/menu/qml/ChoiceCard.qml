import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dospelin.Widgets

// One of a few large choices: a tall card side by side with the others, or a row when upright.
T.AbstractButton {
    id: root

    property string iconPath
    property string detail
    property color accent: Theme.attention
    property bool marked: false

    implicitWidth: Theme.cardWidth
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: Theme.portrait ? Theme.margin : Theme.marginLarge
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    Accessible.name: text
    Layout.fillWidth: true
    Layout.fillHeight: true
    Keys.onReturnPressed: clicked()

    background: Rectangle {
        radius: Theme.panelRadius
        color: Theme.reacting(Theme.panel, root.hovered, root.down)
        border.color: root.marked || root.hovered || root.visualFocus ? root.accent : Theme.border
        border.width: root.marked ? Theme.stroke : Theme.hairline
    }

    contentItem: GridLayout {
        columns: Theme.portrait ? 2 : 1
        columnSpacing: Theme.margin
        rowSpacing: Theme.marginLarge

        Rectangle {
            implicitWidth: Theme.portrait ? Theme.rowHeight : Theme.illustration
            implicitHeight: implicitWidth
            radius: width / 2
            color: Theme.wash(root.accent)

            Pictogram {
                anchors.centerIn: parent
                path: root.iconPath
                size: parent.implicitWidth / 2
                color: root.accent
            }
        }
        ColumnLayout {
            spacing: Theme.gapSmall

            Label {
                text: root.text
                kind: Label.Title
                oneLine: true
                Layout.fillWidth: true
            }
            Label {
                text: root.detail
                kind: Theme.portrait ? Label.Secondary : Label.Body
                color: Theme.muted
                verticalAlignment: Text.AlignTop
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.GameUi

// A row of the stock or of a shop, with its one button.
Rectangle {
    id: root

    required property DragLayer dragLayer
    required property string name
    required property var look
    required property string title
    required property string note
    required property string count
    required property string action
    required property int price
    // Held only what is in hand. The row folds away but lives on, since the drag that began on it needs it.
    required property bool gone

    signal actionClicked

    implicitHeight: Math.max(Theme.touch, lines.implicitHeight) + 2 * Theme.gap
    // A layout takes an item's height for an implicit height of 0, so the fold is a limit.
    Layout.maximumHeight: gone ? 0 : implicitHeight
    opacity: gone ? 0 : 1
    radius: Theme.radius
    color: Theme.row
    Accessible.name: title

    TagHandle {
        id: handle

        dragLayer: root.dragLayer
        look: root.look
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap + Theme.gapTiny
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap

        // What is in hand has left the row, which shows what is still there.
        TagTile {
            objectName: "tag"
            look: root.look
        }
        ColumnLayout {
            id: lines

            spacing: Theme.gapTiny

            RowLayout {
                spacing: Theme.gap

                Label {
                    text: root.title
                    kind: Label.Strong
                    oneLine: true
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(titleMetrics.advanceWidth)

                    TextMetrics {
                        id: titleMetrics

                        text: root.title
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.DemiBold
                        font.hintingPreference: Font.PreferNoHinting
                    }
                }
                Label {
                    objectName: "count"
                    visible: text !== ""
                    text: root.count
                    kind: Label.Strong
                    color: Theme.attention
                }
                Stars {
                    visible: count > 0
                    count: root.look.rank
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            Label {
                visible: text !== ""
                text: root.note
                kind: Label.Secondary
                color: root.look.badge ? Theme.danger : Theme.muted
                Layout.fillWidth: true
            }
        }
        Button {
            objectName: "action"
            visible: text !== ""
            text: root.action
            textColor: root.price > 0 && root.price > root.dragLayer.controller.cash ? Theme.faint : Theme.text
            horizontalPadding: Theme.gap
            Accessible.name: root.title + " " + text
            onClicked: root.actionClicked()
        }
    }
}

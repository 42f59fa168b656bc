pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Dospelin.Widgets
import Dospelin.GameUi

// The squads' cards, in as many columns as fit, and the button for one more.
ScrollPane {
    id: root

    required property DragLayer dragLayer
    readonly property ManagementGUI controller: dragLayer.controller
    readonly property real lowestY: Math.max(0, contentHeight + bottomMargin - height)
    // From a press of "New squad" until its card has been laid out.
    property bool followsEnd: false

    objectName: "management.squads"
    onLowestYChanged: {
        if (followsEnd)
            contentY = lowestY;
    }

    GridLayout {
        id: grid

        readonly property real cardWidth: (root.rowWidth - (columns - 1) * columnSpacing) / columns

        columns: Math.max(1, Math.floor((root.rowWidth + columnSpacing) / (Theme.cardWidth + columnSpacing)))
        columnSpacing: Theme.gapLarge
        rowSpacing: Theme.gapLarge

        Repeater {
            model: root.controller.squads

            SquadCard {
                dragLayer: root.dragLayer
                Layout.preferredWidth: grid.cardWidth
                Layout.fillHeight: true
            }
        }

        T.AbstractButton {
            id: newSquad

            objectName: "management.newSquad"
            text: Tr.text("Management.Button.NewSquad")
            implicitHeight: Theme.illustration
            hoverEnabled: true
            focusPolicy: Qt.TabFocus
            Accessible.name: text
            Layout.preferredWidth: grid.cardWidth
            Layout.fillHeight: true
            onClicked: {
                root.followsEnd = true;
                root.controller.addSquad();
            }

            background: DashedSlot {
                radius: Theme.panelRadius
                text: newSquad.text
                textKind: Label.Strong
                iconPath: "Ui/add"
                lit: newSquad.hovered && !root.dragLayer.active || newSquad.visualFocus
                hot: newSquad.down
            }
        }
    }
    Label {
        objectName: "management.hiddenSquads"
        visible: root.controller.hiddenSquads > 0
        text: Tr.text("Management.Filter.Hidden", root.controller.hiddenSquads)
        kind: Label.Secondary
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }

    Timer {
        interval: Theme.move
        running: root.followsEnd
        onTriggered: root.followsEnd = false
    }

    // A tag held near the top or the bottom edge scrolls the list, faster the nearer it is.
    Timer {
        interval: Theme.frame
        repeat: true
        running: root.dragLayer.active
        onTriggered: {
            const pointer = root.mapFromItem(root.dragLayer, root.dragLayer.pointer.x, root.dragLayer.pointer.y);
            if (!root.contains(pointer))
                return;
            const push = Math.min(0, pointer.y - Theme.touch) + Math.max(0, pointer.y - root.height + Theme.touch);
            root.contentY = Math.max(0, Math.min(root.lowestY, root.contentY + Theme.margin * push / Theme.touch));
        }
    }
}

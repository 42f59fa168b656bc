pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.GameUi

// A squad: its vehicle and name, what it lacks, and a row for each seat.
Item {
    id: root

    required property DragLayer dragLayer
    required property string title
    required property int number
    required property string warning
    required property bool markedRed
    required property var slot
    required property var vehicle
    required property var seats
    // Holds more members than its vehicle has seats: a member lifted off it takes the row along.
    required property bool overfull
    // A vehicle in hand has left the card.
    readonly property bool hasVehicle: vehicle !== undefined && !handle.lifted

    objectName: "squad." + number
    implicitHeight: column.implicitHeight + 2 * Theme.gapLarge

    // The service's colour shows as a lip above the card.
    Rectangle {
        width: parent.width
        height: 2 * radius
        radius: Theme.panelRadius
        color: root.markedRed ? Theme.danger : root.hasVehicle ? Theme.serviceColor(root.vehicle.service) : Theme.outline
    }
    Rectangle {
        anchors.fill: parent
        anchors.topMargin: Theme.stroke
        radius: Theme.panelRadius
        color: Theme.panel
        border.color: root.markedRed ? Theme.danger : Theme.border
    }
    // An empty card takes a vehicle anywhere on it.
    DropTarget {
        id: vehicleTarget

        dragLayer: root.dragLayer
        slot: root.slot
    }

    ColumnLayout {
        id: column

        x: Theme.gapLarge
        y: Theme.gapLarge + Theme.hairline
        width: parent.width - 2 * x
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap + Theme.gapTiny

            Item {
                objectName: "vehicle"
                implicitWidth: Theme.tileSize
                implicitHeight: Theme.tileSize
                Accessible.name: root.hasVehicle ? root.vehicle.name : (root.warning || Tr.text("TeamLabel.DropVehicle"))

                DashedSlot {
                    visible: !root.hasVehicle
                    iconPath: "Ui/Management/vehicle"
                    lit: vehicleTarget.lit
                    hot: vehicleTarget.hot
                }
                TagTile {
                    objectName: "tag"
                    visible: root.hasVehicle
                    look: root.vehicle
                }
                TagHandle {
                    id: handle

                    dragLayer: root.dragLayer
                    look: root.vehicle
                }
            }
            // The row gives this the room that the tile and the button leave. Asked for a width, a column
            // would answer with the width of its labels, that is with the one it was last given, and every
            // change of the card's width would come back to the row as a new wish and lay it out again.
            Column {
                visible: !nameField.visible
                Layout.fillWidth: true
                Layout.preferredWidth: 0

                // A long code name takes a second line.
                Label {
                    objectName: "title"
                    width: parent.width
                    text: root.title
                    kind: Label.Strong
                }
                Label {
                    objectName: "subtitle"
                    width: parent.width
                    text: root.warning || (root.hasVehicle ? root.vehicle.name : "")
                    kind: Label.Secondary
                    color: root.warning ? Theme.danger : Theme.muted
                }
                TapHandler {
                    onDoubleTapped: {
                        nameField.text = root.title;
                        nameField.visible = true;
                        nameField.selectAll();
                        nameField.forceActiveFocus();
                    }
                }
            }
            TextField {
                id: nameField

                function close() {
                    visible = false;
                    focus = false;
                }

                objectName: "name"
                visible: false
                implicitHeight: Theme.tileSize
                placeholderText: Tr.text("TeamLabel.CodeName")
                Layout.fillWidth: true
                Keys.onEscapePressed: close()
                onEditingFinished: {
                    if (visible && text !== root.title)
                        root.dragLayer.controller.renameSquad(root.slot, text);
                    close();
                }
            }
            IconButton {
                objectName: "remove"
                kind: Button.Flat
                iconPath: "Ui/trash"
                iconColor: Theme.faint
                tooltip: Tr.text("TeamLabel.Disband")
                Layout.margins: (Theme.tileSize - Theme.touch) / 2
                Layout.leftMargin: -Theme.gap
                Layout.rightMargin: -Theme.gap
                onClicked: root.dragLayer.controller.removeSquad(root.slot)
            }
        }

        Repeater {
            model: root.seats.length

            SquadSeat {
                required property int index

                objectName: "seat." + index
                dragLayer: root.dragLayer
                seat: root.seats[index]
                leavesWithMember: root.overfull
                Layout.fillWidth: true
            }
        }
        DashedSlot {
            visible: root.seats.length === 0
            text: Tr.text("TeamLabel.DropVehicle")
            implicitHeight: 2 * Theme.tileSize + Theme.gap
            lit: vehicleTarget.lit
            hot: vehicleTarget.hot
            Layout.fillWidth: true
        }
    }
}

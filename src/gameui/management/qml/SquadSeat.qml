pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.GameUi

// One row of a squad's card: a free seat, or a member with two places for equipment.
Item {
    id: root

    required property DragLayer dragLayer
    required property var seat
    readonly property var member: seat?.member
    // A member in hand has left the seat, with what it carries. The handle stays, since the drag began on it.
    readonly property bool memberLifted: handle.lifted
    readonly property bool seated: member !== undefined && !memberLifted
    // The row goes with the member when the squad has more members than seats.
    property bool leavesWithMember: false
    readonly property bool folded: memberLifted && leavesWithMember

    implicitHeight: Theme.tileSize
    // A layout takes an item's height for an implicit height of 0, so the fold is a limit.
    Layout.maximumHeight: folded ? 0 : implicitHeight
    Accessible.name: seated ? member.name : free.text

    DropTarget {
        id: target

        dragLayer: root.dragLayer
        slot: root.seat?.slot
    }
    DashedSlot {
        id: free

        objectName: "free"
        anchors.fill: parent
        visible: !root.seated && !root.folded
        text: Tr.text("TeamLabel.FreeSeat")
        iconPath: "Ui/person"
        alignLeft: true
        lit: target.lit
        hot: target.hot
    }
    Rectangle {
        anchors.fill: parent
        visible: root.seated && target.hot
        radius: Theme.radius
        color: Theme.wash(Theme.attention)
    }
    RowLayout {
        anchors.fill: parent
        visible: root.member !== undefined
        spacing: Theme.gap - Theme.gapTiny

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            TagTile {
                id: face

                objectName: "member"
                visible: root.seated
                look: root.member
            }
            Column {
                visible: root.seated
                anchors.left: face.right
                anchors.right: parent.right
                anchors.leftMargin: Theme.gap + Theme.gapTiny
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.gapTiny

                Label {
                    width: parent.width
                    text: root.member?.name ?? ""
                    kind: Label.Strong
                    font.pixelSize: Theme.fontSecondary
                    oneLine: true
                }
                Stars {
                    count: root.member?.rank ?? 0
                }
            }
            TagHandle {
                id: handle

                dragLayer: root.dragLayer
                look: root.member
            }
        }

        Repeater {
            model: 2

            Item {
                id: pocket

                required property int index
                readonly property var look: root.seat?.items[index]

                objectName: "item." + index
                visible: !root.memberLifted
                implicitWidth: Theme.tileSize
                implicitHeight: Theme.tileSize
                Accessible.name: look?.name ?? Tr.text("TeamLabel.FreePocket")

                DashedSlot {
                    visible: pocket.look === undefined || pocketHandle.lifted
                    iconPath: "Ui/add"
                    lit: pocketTarget.lit
                    hot: pocketTarget.hot

                    Tooltip {
                        text: root.dragLayer.active ? "" : Tr.text("TeamLabel.FreePocket")
                    }
                }
                TagTile {
                    objectName: "tag"
                    visible: pocket.look !== undefined && !pocketHandle.lifted
                    look: pocket.look
                }
                TagHandle {
                    id: pocketHandle

                    dragLayer: root.dragLayer
                    look: pocket.look
                }
                DropTarget {
                    id: pocketTarget

                    dragLayer: root.dragLayer
                    slot: root.seat?.itemSlots[pocket.index]
                }
            }
        }
    }
}

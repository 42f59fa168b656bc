pragma ComponentBehavior: Bound
import QtQuick
import Dospelin.GameUi
import Dospelin.Widgets

// The look of a unit: its vehicle on its service's colour, with number, status, siren and seats around it.
Rectangle {
    id: root

    property alias icon: vehicle.path
    property int number
    property bool selected
    // A picture, or empty for no badge.
    property string status
    // "blue", "red" or empty.
    property string siren
    property int seats
    property int seatsTaken
    // The number's badge grows by it, so that its digits stay readable however small the disc is drawn.
    property real textScale: 1

    width: MapTheme.unit + 2 * Theme.stroke
    height: width
    radius: width / 2
    border.width: Theme.stroke
    border.color: Theme.ground

    Rectangle {
        id: halo

        property bool flash: false

        z: -1
        anchors.fill: parent
        anchors.margins: root.selected ? -Theme.gap : -Theme.gapSmall - Theme.hairline
        radius: width / 2
        visible: root.siren !== ""
        // Faded rather than translucent: an item's own opacity would draw it apart from the disc.
        color: Theme.faded(root.siren === "red" ? Theme.fire : Theme.police, flash ? 0.6 : Theme.washOpacity)

        Timer {
            running: halo.visible
            repeat: true
            interval: root.siren === "red" ? MapTheme.redSiren : MapTheme.blueSiren
            onTriggered: halo.flash = !halo.flash
        }
    }

    Rectangle {
        z: -1
        anchors.fill: parent
        anchors.margins: -Theme.stroke - Theme.hairline
        radius: width / 2
        visible: root.selected
        color: Theme.text
    }

    MapIcon {
        id: vehicle

        anchors.centerIn: parent
        size: MapTheme.unitIcon
        color: Theme.ground
    }

    UnitBadge {
        x: root.width - width * 0.75
        y: root.height - height * 0.85
        scale: root.textScale
        visible: root.number > 0

        Label {
            objectName: "unitNumber"
            anchors.centerIn: parent
            kind: Label.Strong
            font.pixelSize: MapTheme.badgeFont
            text: root.number
        }
    }

    UnitBadge {
        x: root.width - width * 0.75
        y: -height * 0.15
        visible: root.status !== ""

        MapIcon {
            anchors.centerIn: parent
            size: MapTheme.badgeIcon
            path: root.status
            color: Theme.text
        }
    }

    Grid {
        anchors.right: parent.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: root.selected ? Theme.gapSmall : 0
        rows: Math.min(root.seats, 4)
        flow: Grid.TopToBottom
        layoutDirection: Qt.RightToLeft
        spacing: Theme.hairline
        // Empty seats matter only while the player is deciding about this unit.
        visible: root.seatsTaken > 0 || root.selected

        Repeater {
            model: root.seats

            Rectangle {
                required property int index

                width: MapTheme.seat
                height: width
                radius: width / 2
                color: index < root.seatsTaken ? Theme.text : Theme.ground
                border.color: Theme.muted
            }
        }
    }
}

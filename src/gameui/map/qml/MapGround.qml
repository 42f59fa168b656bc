pragma ComponentBehavior: Bound
import QtQuick
import Dospelin.GameUi
import Dospelin.Widgets

// What lies flat on the map and grows with the zoom: pictures, tiles and search sectors.
Item {
    id: root

    required property MapView controller
    // The length of one world unit.
    required property real unit

    MapSheet {
        box: root.controller.bigPictureBox
        unit: root.unit
        path: root.controller.bigPicture
    }

    MapSheet {
        objectName: "mapPicture"
        box: root.controller.pictureBox
        unit: root.unit
        path: root.controller.picture
    }

    Item {
        Repeater {
            model: root.controller.tiles

            MapSheet {
                required property int zoom

                required path
                z: zoom
                unit: root.unit
            }
        }
    }

    Repeater {
        model: root.controller.sectors

        Rectangle {
            required property point place
            required property real side
            // A unit is searching it.
            required property bool searched

            objectName: "mapSector"
            x: place.x * root.unit - width / 2
            y: -place.y * root.unit - height / 2
            width: side * root.unit - Theme.gapTiny
            height: width
            radius: Theme.gapSmall
            color: Theme.faded(Theme.attention, Theme.washOpacity * (searched ? 2 : 0.6))
            border.color: Theme.faded(Theme.attention, searched ? 1 : 0.5)

            Behavior on color {
                ColorAnimation {
                    duration: Theme.move
                }
            }
        }
    }
}

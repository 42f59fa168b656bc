pragma ComponentBehavior: Bound
import QtQuick
import Dospelin.Widgets
import Dospelin.Shell

// A stored city's map with a few lights on it. It shifts a little as the device tilts.
Item {
    id: root

    property string picture
    // Dims the map and stills the lights while a window is open.
    property bool quiet: false

    clip: true

    Tilt {
        id: tilt
    }
    Picture {
        id: map

        readonly property real side: Math.max(root.width, root.height) + 2 * Theme.marginLarge

        x: (root.width - side) / 2 + (Theme.portrait ? 0 : root.width / 8) - tilt.x * Theme.marginLarge
        y: (root.height - side) / 2 + tilt.y * Theme.marginLarge
        width: side
        height: side
        path: root.picture
        fillMode: Image.PreserveAspectCrop
        resolution: 2048
        asynchronous: true

        Repeater {
            model: [[0.47, 0.35, Theme.police], [0.63, 0.45, Theme.police], [0.52, 0.55, Theme.fire], [0.42, 0.65, Theme.medical], [0.74, 0.67, Theme.attention]]

            Rectangle {
                id: light

                required property var modelData

                x: map.side * modelData[0]
                y: map.side * (Theme.portrait ? (modelData[1] - 0.25) / 2 : modelData[1])
                visible: root.picture !== "" && !root.quiet
                width: Theme.tileSize
                height: width
                radius: width / 2
                color: Theme.wash(modelData[2])

                Rectangle {
                    anchors.centerIn: parent
                    width: Theme.gap + Theme.gapTiny
                    height: width
                    radius: width / 2
                    color: light.modelData[2]
                }
            }
        }
    }
    Rectangle {
        anchors.fill: parent

        gradient: Gradient {
            orientation: Theme.portrait ? Gradient.Vertical : Gradient.Horizontal

            GradientStop {
                position: 0.22
                color: Theme.faded(Theme.ground, Theme.portrait ? 0.15 : 1)
            }
            GradientStop {
                position: 0.6
                color: Theme.faded(Theme.ground, Theme.portrait ? 0.9 : 0)
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.ground
        opacity: root.quiet ? 0.88 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.move
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Dospelin.GameUi
import Dospelin.Widgets

// What the scenario events do to the map: a glow around a crowd or a blaze, a bomb's blast, and snow.
Item {
    id: root

    required property MapView controller
    required property MapCamera camera

    Repeater {
        model: root.controller.effects

        MapDisc {
            id: effect

            required property point place
            required property string kind
            readonly property color accent: kind === "blaze" ? Theme.fire : kind === "riot" ? Theme.danger : kind === "festival" ? Theme.attention : Theme.muted

            objectName: "mapEffect"
            camera: root.camera
            centre: place
            across: MapTheme.effectWidth
            color: Theme.wash(accent)
            border.color: accent

            // Flames, or the people of a crowd, in a ring that leaves the pin clear.
            Repeater {
                model: MapTheme.effectFigures

                MapIcon {
                    required property int index
                    readonly property real angle: 2 * Math.PI * (index + 0.5) / MapTheme.effectFigures

                    x: effect.radius * (1 + MapTheme.effectRing * Math.sin(angle)) - size / 2
                    y: effect.radius * (1 + MapTheme.effectRing * Math.cos(angle)) - size / 2
                    size: MapTheme.buildingIcon
                    path: "Map/" + effect.kind
                    color: effect.accent
                }
            }
        }
    }

    MapDisc {
        id: blast

        property real progress: 1

        objectName: "mapBlast"
        camera: root.camera
        across: MapTheme.blastWidth
        color: Qt.tint(Theme.attention, Theme.faded(Theme.fire, progress))
        visible: progress < 1
        scale: progress
        opacity: 1 - progress

        NumberAnimation {
            id: burst

            target: blast
            property: "progress"
            from: 0
            to: 1
            duration: Theme.pulse
            easing.type: Easing.OutCubic
        }
    }

    Connections {
        target: root.controller

        function onExploded(place: point) {
            blast.centre = place;
            burst.restart();
        }
    }

    Item {
        id: snow

        property real fallen

        objectName: "mapSnow"
        visible: root.controller.snowing

        NumberAnimation on fallen {
            running: snow.visible
            loops: Animation.Infinite
            from: 0
            to: 1
            duration: MapTheme.snowfall
        }

        Repeater {
            model: snow.visible ? MapTheme.snowflakes : 0

            Rectangle {
                required property int index
                // Whole numbers, so that every flake is back in its place when the loop starts again.
                readonly property int speed: 1 + index % 3
                readonly property point start: Qt.point(Math.random(), Math.random())

                x: (start.x + snow.fallen) % 1 * root.width
                y: (start.y + snow.fallen * speed) % 1 * root.height
                width: 1 + speed
                height: width
                radius: width / 2
                color: Theme.faded(Theme.text, 0.2 * speed)
            }
        }
    }
}

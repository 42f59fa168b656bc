import QtQuick
import Dospelin.Widgets

// An entry's portrait or picture. A badge says what is happening to it, and it flashes when it is hurt.
Item {
    id: root

    // Both from a row of `OnSiteRows`.
    required property var entry
    required property var layers
    readonly property int hits: entry.hits
    readonly property bool isPerson: layers.length > 0

    implicitWidth: Theme.onSiteFace
    implicitHeight: Theme.onSiteFace
    onHitsChanged: flash.restart()

    Portrait {
        anchors.fill: parent
        visible: root.isPerson
        layers: root.layers
    }
    Pictogram {
        anchors.centerIn: parent
        visible: !root.isPerson
        path: root.entry.picture
        size: Theme.iconLarge
        color: Theme.serviceColor(root.entry.service)
    }
    Rectangle {
        id: wound

        anchors.fill: parent
        radius: Theme.radius
        color: Theme.faded(Theme.fire, Theme.disabledOpacity)
        opacity: 0

        Pictogram {
            anchors.centerIn: parent
            path: "Icons/OnSite/on_site_hit"
        }
        NumberAnimation {
            id: flash

            target: wound
            property: "opacity"
            from: 1
            to: 0
            duration: Theme.hitPulse
        }
    }
    Rectangle {
        visible: root.entry.overlay !== ""
        x: root.width - width + Theme.gapSmall
        y: root.height - height + Theme.gapSmall
        width: Theme.iconSmall + Theme.stroke
        height: width
        radius: width / 2
        color: Theme.ground

        Pictogram {
            id: overlay

            anchors.centerIn: parent
            path: root.entry.overlay
            size: Theme.fontHeading
            color: root.entry.alarming ? Theme.danger : root.entry.done ? Theme.good : Theme.text

            SequentialAnimation on opacity {
                running: root.entry.overlayBlinks && root.visible
                loops: Animation.Infinite
                onStopped: overlay.opacity = 1

                NumberAnimation {
                    to: Theme.disabledOpacity
                    duration: Theme.pulse
                    easing.type: Easing.InOutSine
                }
                NumberAnimation {
                    to: 1
                    duration: Theme.pulse
                    easing.type: Easing.InOutSine
                }
            }
        }
    }
}

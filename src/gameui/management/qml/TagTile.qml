import QtQuick
import Dospelin.Widgets

// The picture of a tag: a portrait, or a pictogram in its service's colour.
Rectangle {
    id: root

    property var look
    property real size: Theme.tileSize
    // Lifted off the screen by a drag.
    property bool raised: false
    readonly property bool isPerson: (look?.portrait.length ?? 0) > 0
    readonly property string service: look?.service ?? ""

    implicitWidth: size
    implicitHeight: size
    radius: Theme.radius
    color: isPerson || !service ? Theme.tile : Qt.tint(Theme.row, Theme.wash(Theme.serviceColor(service)))

    Portrait {
        anchors.fill: parent
        visible: root.isPerson
        layers: root.look?.portrait ?? []
    }
    Pictogram {
        anchors.centerIn: parent
        path: root.look?.icon ?? ""
        size: Math.round(root.size * Theme.iconLarge / Theme.tileSize)
        color: Theme.serviceColor(root.service)
    }
    Rectangle {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: -Theme.gapSmall
        visible: badge.path !== ""
        width: Theme.icon
        height: Theme.icon
        radius: width / 2
        color: Theme.danger

        Pictogram {
            id: badge

            anchors.centerIn: parent
            path: root.look?.badge ?? ""
            size: Theme.fontSecondary
            color: Theme.ground
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: root.raised
        radius: root.radius
        color: Theme.clear
        border.color: Theme.text
        border.width: Theme.stroke
    }
}

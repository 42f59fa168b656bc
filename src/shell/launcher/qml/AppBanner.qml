import QtQuick
import QtQuick.Templates as T
import Dospelin.Widgets

// One game's picture. When it leads somewhere, it grows under the pointer.
T.AbstractButton {
    id: root

    required property string appId
    required property string picture
    required property bool opens
    property real zoom: hovered || visualFocus ? 1 : 0

    implicitWidth: Theme.bannerSize.width
    implicitHeight: Theme.bannerSize.height
    z: zoom
    enabled: opens
    hoverEnabled: opens
    focusPolicy: Qt.TabFocus
    Accessible.name: appId

    Behavior on zoom {
        NumberAnimation {
            duration: Theme.move
            easing.type: Easing.OutCubic
        }
    }

    transform: Scale {
        origin.x: root.width / 2
        origin.y: root.height / 2
        xScale: 1 + (Theme.bannerZoom.width - 1) * root.zoom
        yScale: 1 + (Theme.bannerZoom.height - 1) * root.zoom
    }

    contentItem: Picture {
        path: root.picture

        Rectangle {
            anchors.fill: parent
            visible: !root.picture
            radius: Theme.panelRadius
            color: Theme.row

            Label {
                anchors.centerIn: parent
                text: root.appId
                kind: Label.Title
            }
        }
    }
}

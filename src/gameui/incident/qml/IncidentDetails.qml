import QtQuick
import QtQuick.Layouts
import Dospelin.GameUi
import Dospelin.Widgets

// The details tab: what has happened, and which services it needs.
ScrollPane {
    id: root

    required property IncidentWindowController controller

    component Need: Rectangle {
        id: need

        required property string service
        property alias text: label.text

        objectName: "incident.need." + service
        visible: text !== ""
        implicitHeight: Math.max(Theme.touch, label.implicitHeight + 2 * Theme.gap)
        radius: Theme.radius
        color: Theme.row
        Layout.fillWidth: true

        Pictogram {
            id: symbol

            x: Theme.gapLarge
            anchors.verticalCenter: parent.verticalCenter
            path: Theme.serviceIcon(need.service)
            color: Theme.serviceColor(need.service)
        }
        Label {
            id: label

            anchors.left: symbol.right
            anchors.right: parent.right
            anchors.margins: Theme.gapLarge
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Label {
        objectName: "incident.title"
        text: root.controller.frame.title
        kind: Theme.portrait ? Label.Strong : Label.Title
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapTiny
    }
    Label {
        visible: text !== ""
        text: root.controller.frame.description
        kind: Label.Secondary
        Layout.fillWidth: true
        Layout.topMargin: -Theme.gapSmall
    }
    Need {
        service: "police"
        text: root.controller.frame.policeLine
    }
    Need {
        service: "medical"
        text: root.controller.frame.medicalLine
    }
    Need {
        service: "fire"
        text: root.controller.frame.fireLine
    }
}

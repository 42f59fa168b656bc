pragma ComponentBehavior: Bound
import QtQuick
import Dospelin.Widgets

// An incident's picture. One that needs several services shows each of them, in its own colour.
IconTile {
    id: root

    // A resource path whose last part names the services, as in "Icons/Reports/polmed".
    property string icon
    readonly property list<string> services: {
        const needs = /\/(pol)?(med)?(fire)?$/.exec(icon) ?? [];
        return ["police", "medical", "fire"].filter((service, index) => needs[index + 1]);
    }

    path: services.length > 1 ? "" : icon
    accent: services.length === 1 ? Theme.serviceColor(services[0]) : Theme.attention
    fill: services.length > 1 ? Theme.tile : Theme.wash(accent)

    Grid {
        anchors.centerIn: parent
        columns: 2

        Repeater {
            model: root.services.length > 1 ? root.services.length : 0

            Pictogram {
                required property int index

                size: root.size / 2 - Theme.gapTiny
                path: Theme.serviceIcon(root.services[index])
                color: Theme.serviceColor(root.services[index])
            }
        }
    }
}

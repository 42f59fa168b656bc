pragma ComponentBehavior: Bound
import QtQuick
import Dospelin.GameUi
import Dospelin.Widgets

// One side of the on-site tab.
Column {
    id: root

    required property OnSiteController controller
    required property KeyedListModel rows
    required property int linkedKey
    property Item linked: null
    // The middle of the entry that the line ends at, in the parent.
    readonly property real linkY: linked ? y + linked.y + linked.height / 2 : 0

    spacing: Theme.gap

    Repeater {
        model: root.rows

        Column {
            id: slot

            required property int key
            required property var entry
            required property var layers
            readonly property bool isLinked: key === root.linkedKey

            width: root.width
            onIsLinkedChanged: {
                if (isLinked)
                    root.linked = slot;
            }

            OnSiteHeading {
                visible: slot.entry.isVehicle
                width: slot.width
                iconPath: slot.entry.picture
                accent: Theme.serviceColor(slot.entry.service)
                text: slot.entry.title
            }
            OnSiteEntryCard {
                visible: !slot.entry.isVehicle
                width: slot.width
                controller: root.controller
                entry: slot.entry
                layers: slot.layers
            }
        }
    }
}

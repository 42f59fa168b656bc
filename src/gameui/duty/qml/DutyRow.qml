import QtQuick
import Dospelin.Widgets

// A row whose details show while the pointer rests on its tile, or on a long press, which is no click.
ListRow {
    id: root

    property string details

    width: ListView.view.width
    onPressAndHold: tooltip.showBriefly()

    // Over the tile only: from anywhere in the row it would keep covering the row above.
    Item {
        parent: root
        width: Theme.rowHeight
        height: root.height

        Tooltip {
            id: tooltip

            text: root.details
            showsOnTap: false
            showsOnHover: !root.pressed
        }
    }
}

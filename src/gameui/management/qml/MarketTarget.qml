import QtQuick
import Dospelin.Widgets
import Dospelin.GameUi

DashedSlot {
    id: root

    required property DragLayer dragLayer

    objectName: "management.market"
    implicitHeight: Theme.rowHeight
    text: Tr.text("Management.Market")
    textKind: Label.Body
    iconPath: "Ui/Management/market"
    lit: target.lit
    hot: target.hot
    Accessible.name: text

    DropTarget {
        id: target

        dragLayer: root.dragLayer
        slot: root.dragLayer.controller.marketSlot
    }
}

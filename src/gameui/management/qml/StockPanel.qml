pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.GameUi

// One tab each for vehicles, staff, equipment and buildings: what is owned, and under it what is on offer.
Panel {
    id: root

    required property DragLayer dragLayer
    readonly property ManagementGUI controller: dragLayer.controller
    readonly property var panels: ["Vehicles", "Staff", "Equipment", "Buildings"]
    readonly property string panel: panels[controller.panel]
    // How much of the panel's bottom edge something over it takes.
    property real keepClear: 0

    objectName: "management.stock"
    passesDrags: true
    border.color: target.lit ? Theme.attention : Theme.border
    onPanelChanged: lists.contentY = 0

    DropTarget {
        id: target

        dragLayer: root.dragLayer
        slot: root.controller.stockSlot
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: Theme.gapLarge
        anchors.topMargin: Theme.gapTiny
        spacing: Theme.gap

        Tabs {
            objectName: "management.tab"
            titles: root.panels.map(name => Tr.text("Management.Button." + name))
            current: root.controller.panel
            Layout.fillWidth: true
            onChosen: index => root.controller.expandPanel(index)
        }

        ScrollPane {
            id: lists

            objectName: "management.stock.lists"
            bottomMargin: Math.max(0, root.keepClear - (root.height - column.y - y - height))
            Layout.fillWidth: true
            Layout.fillHeight: true

            RowLayout {
                spacing: Theme.gap

                Label {
                    text: Tr.text("Management.Owned." + root.panel)
                    kind: Label.Heading
                    Layout.fillWidth: true
                }
                Repeater {
                    // Equipment and buildings are not filtered.
                    model: root.panel === "Vehicles" || root.panel === "Staff" ? ["police", "medical", "fire"] : []

                    IconButton {
                        required property string modelData
                        readonly property bool on: !Array.from(root.controller.hiddenServices).includes(modelData)

                        objectName: "management.filter." + modelData
                        kind: on ? Button.Normal : Button.Flat
                        iconPath: Theme.serviceIcon(modelData)
                        iconColor: on ? Theme.serviceColor(modelData) : Theme.outline
                        tooltip: Tr.text("Management.Filter." + modelData)
                        onClicked: root.controller.filter(modelData, !on)
                    }
                }
                IconButton {
                    objectName: "management.viewMap"
                    visible: root.panel === "Buildings"
                    iconPath: "Ui/Management/map"
                    tooltip: Tr.text("Management.Button.ViewMap")
                    onClicked: root.controller.viewMap()
                }
            }
            Repeater {
                model: root.controller.owned

                StockRow {
                    objectName: gone ? "" : "stock." + name
                    dragLayer: root.dragLayer
                    Layout.fillWidth: true
                    onActionClicked: root.controller.sell(look.tag)
                }
            }
            DashedSlot {
                visible: root.controller.ownsNothing
                implicitHeight: Theme.touch + 2 * Theme.gap
                text: Tr.text("Management.NoneOwned." + root.panel)
                Layout.fillWidth: true
            }

            Label {
                text: Tr.text("Management.Offered." + root.panel)
                kind: Label.Heading
                topPadding: Theme.gap
                Layout.fillWidth: true
            }
            Repeater {
                model: root.controller.offered

                StockRow {
                    objectName: gone ? "" : "shop." + name
                    dragLayer: root.dragLayer
                    Layout.fillWidth: true
                    onActionClicked: root.controller.buy(look.tag)
                }
            }
            Label {
                visible: root.controller.offersNothing
                text: Tr.text(root.panel === "Staff" ? "Management.NoRecruits" : "Management.NoOffers")
                kind: Label.Secondary
                Layout.fillWidth: true
            }
        }

        MarketTarget {
            visible: !Theme.portrait
            dragLayer: root.dragLayer
            Layout.fillWidth: true
        }
    }
}

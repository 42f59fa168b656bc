import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.GameUi

// The screen between duties. Sideways the squads lie beside the stock; upright they are two pages, and
// picking up a tag of the stock turns to the squads. An offer stays, so that it can be dropped on the stock.
Rectangle {
    id: root

    required property ManagementGUI controller
    readonly property int page: strip.currentID
    // How much of the bottom edge a panel over the screen takes, such as the tutorial's: the lists can
    // scroll their last rows clear of it.
    property real keepClear: 0

    objectName: "management"
    visible: controller.shown
    color: Theme.ground
    onVisibleChanged: economy.visible = false

    InputShield {
        preventStealing: false
        // Ends the renaming of a squad.
        onPressed: root.forceActiveFocus()
    }
    ManagementBar {
        id: bar

        width: parent.width
        controller: root.controller
        onEconomyWanted: economy.visible = true
    }

    // Upright, the squads and the stock are two pages of a strip that opens on the squads.
    SlidingPanelComponent {
        id: strip

        enabled: Theme.portrait
        viewWidth: root.width
        spacing: 2 * Theme.gapLarge
        pages: [
            {
                title: "Management.Button.Squads",
                autoWidth: false,
                width: root.width - 2 * Theme.gapLarge
            },
            {
                title: "Management.Button.Stock",
                autoWidth: false,
                width: root.width - 2 * Theme.gapLarge
            }
        ]
    }

    // The pages follow a sideways drag that is not a tag's, and come to rest on the nearer one. This lies
    // under the pages: a press goes to the control under it first, and the swipe, which only watches it,
    // takes it over once it travels. On top, the swipe would take every press of a mouse.
    Item {
        y: pages.y
        width: parent.width
        height: pages.height

        DragHandler {
            id: swipe

            enabled: Theme.portrait && !drags.tagPressed
            target: null
            yAxis.enabled: false
            onCentroidChanged: {
                if (active)
                    strip.drag(centroid.position.x - centroid.pressPosition.x);
            }
            onActiveChanged: {
                if (active)
                    strip.beginDrag();
                else
                    strip.endDrag();
            }
        }
    }

    Item {
        id: pages

        readonly property real pageWidth: width - 2 * Theme.gapLarge
        // What the panel over the screen takes of the pages.
        readonly property real keepClear: Math.max(0, root.keepClear - (root.height - y - height))

        x: Theme.portrait ? strip.position : 0
        width: parent.width
        anchors.top: bar.bottom
        anchors.bottom: Theme.portrait ? footer.top : parent.bottom
        anchors.topMargin: Theme.gapLarge
        anchors.bottomMargin: Theme.portrait ? 0 : Theme.gapLarge

        SquadList {
            x: Theme.portrait ? 0 : Theme.gapLarge
            width: Theme.portrait ? pages.pageWidth : stock.x - 2 * Theme.gapLarge
            height: parent.height
            dragLayer: drags
            bottomMargin: pages.keepClear
        }
        StockPanel {
            id: stock

            x: Theme.portrait ? pages.width : pages.width - width - Theme.gapLarge
            width: Theme.portrait ? pages.pageWidth : Theme.stockWidth
            height: parent.height
            dragLayer: drags
            keepClear: pages.keepClear
        }
    }

    Item {
        id: footer

        visible: Theme.portrait
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.touch + 2 * Theme.gapLarge

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.gapLarge
            visible: !drags.active
            spacing: Theme.gapLarge

            Tabs {
                objectName: "management.page"
                titles: [Tr.text("Management.Button.Squads"), Tr.text("Management.Button.Stock")]
                current: root.page
                Layout.fillWidth: true
                onChosen: index => strip.displayPage(index)
            }
            Button {
                objectName: "management.deploy"
                text: Tr.text("Management.Button.Deploy")
                kind: Button.Primary
                onClicked: {
                    strip.displayPage(0);
                    root.controller.deploy();
                }
            }
        }
        MarketTarget {
            anchors.fill: parent
            anchors.margins: Theme.gapLarge
            visible: drags.active
            dragLayer: drags
        }
    }

    DragLayer {
        id: drags

        anchors.fill: parent
        controller: root.controller
        onBegan: tag => {
            if (root.controller.isInStock(tag))
                strip.displayPage(0);
        }
    }
    EconomyPanel {
        id: economy

        anchors.fill: parent
        visible: false
        controller: root.controller
    }
}

import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.GameUi

// The screen between duties. Sideways the squads lie beside the stock; upright they are two pages, and
// picking up a tag of the stock turns to the squads. An offer stays, so that it can be dropped on the stock.
Rectangle {
    id: root

    required property ManagementGUI controller
    property int page: 0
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

    // The pages follow a sideways drag that is not a tag's, and come to rest on the nearer one. This lies
    // under the pages: a press goes to the control under it first, and the swipe, which only watches it,
    // takes it over once it travels. On top, the swipe would take every press of a mouse.
    Item {
        y: pages.y
        width: parent.width
        height: pages.height

        DragHandler {
            id: swipe

            property real travel: 0

            enabled: Theme.portrait && !drags.tagPressed
            target: null
            yAxis.enabled: false
            onCentroidChanged: {
                if (active)
                    travel = centroid.position.x - centroid.pressPosition.x;
            }
            onActiveChanged: {
                if (!active) {
                    root.page = Math.round(pages.turned);
                    travel = 0;
                }
            }
        }
    }

    Item {
        id: pages

        property real turned: Theme.portrait ? Math.max(0, Math.min(1, root.page - swipe.travel / width)) : 0
        readonly property real pageWidth: width - 2 * Theme.gapLarge
        // What the panel over the screen takes of the pages.
        readonly property real keepClear: Math.max(0, root.keepClear - (root.height - y - height))

        x: -turned * width
        width: parent.width
        anchors.top: bar.bottom
        anchors.bottom: Theme.portrait ? footer.top : parent.bottom
        anchors.topMargin: Theme.gapLarge
        anchors.bottomMargin: Theme.portrait ? 0 : Theme.gapLarge

        Behavior on turned {
            enabled: !swipe.active

            NumberAnimation {
                duration: Theme.move
                easing.type: Easing.OutCubic
            }
        }

        SquadList {
            x: Theme.gapLarge
            width: Theme.portrait ? pages.pageWidth : stock.x - 2 * Theme.gapLarge
            height: parent.height
            dragLayer: drags
            bottomMargin: pages.keepClear
        }
        StockPanel {
            id: stock

            x: Theme.portrait ? pages.width + Theme.gapLarge : pages.width - width - Theme.gapLarge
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
                onChosen: index => root.page = index
            }
            Button {
                objectName: "management.deploy"
                text: Tr.text("Management.Button.Deploy")
                kind: Button.Primary
                onClicked: {
                    root.page = 0;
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
                root.page = 0;
        }
    }
    EconomyPanel {
        id: economy

        anchors.fill: parent
        visible: false
        controller: root.controller
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Dospelin.Widgets
import Dospelin.Shell

// The carousel of the campaign's cities.
MenuPage {
    id: root

    required property CityWindow controller
    readonly property SlidingPanel pages: controller.pages

    title: Tr.text("menu.campaign")
    subtitle: Tr.text("menu.way." + controller.way)

    Item {
        id: strip

        readonly property real cardWidth: Theme.cardWidth + (Theme.portrait ? Theme.tileSize : 0)
        readonly property real pitch: cardWidth + (Theme.portrait ? Theme.gapLarge : Theme.marginLarge)
        readonly property int cardsInView: Theme.portrait ? 1 : 4
        readonly property int count: root.controller.cities.count
        // With several cards in view a page is less than a card, so that the view is full at both ends.
        readonly property real pageWidth: pitch * Math.max(0, count - cardsInView) / Math.max(1, count - 1)

        objectName: "cityStrip"
        onPageWidthChanged: root.pages.resize(pageWidth)
        y: (parent.height - height - pager.height - Theme.marginLarge) / 2
        width: parent.width
        height: Theme.cityCardHeight

        Repeater {
            model: root.controller.cities

            CityCard {
                x: (strip.width - width) / 2 + (index - (strip.cardsInView - 1) / 2) * strip.pitch - root.pages.position * strip.pageWidth
                width: strip.cardWidth
                height: strip.height
                controller: root.controller
            }
        }
        DragHandler {
            target: null
            yAxis.enabled: false
            grabPermissions: PointerHandler.CanTakeOverFromAnything
            onActiveChanged: active ? root.pages.beginDrag(strip.pageWidth) : root.pages.endDrag()
            onCentroidChanged: {
                if (active)
                    root.pages.drag(centroid.position.x - centroid.pressPosition.x);
            }
        }
    }
    Row {
        id: pager

        anchors.top: strip.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: Theme.marginLarge
        spacing: Theme.gapLarge

        IconButton {
            objectName: "previousCity"
            iconPath: "Ui/back"
            tooltip: Tr.text("menu.previousCity")
            enabled: root.pages.currentPage > 0
            onClicked: root.pages.lerpToPage(root.pages.currentPage - 1)
        }
        Repeater {
            model: root.controller.cities.count

            Rectangle {
                required property int index

                y: (Theme.touch - height) / 2
                width: Theme.gap
                height: width
                radius: width / 2
                color: index === root.pages.currentPage ? Theme.attention : Theme.outline
            }
        }
        IconButton {
            objectName: "nextCity"
            iconPath: "Ui/forward"
            tooltip: Tr.text("menu.nextCity")
            enabled: root.pages.currentPage < root.controller.cities.count - 1
            onClicked: root.pages.lerpToPage(root.pages.currentPage + 1)
        }
    }
}

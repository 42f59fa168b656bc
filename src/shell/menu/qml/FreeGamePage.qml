pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.Shell

// Finding a city, and the stored ones beside the preview of one.
MenuPage {
    id: root

    required property SingleGameWindow controller

    title: Tr.text("menu.freeGame")
    onVisibleChanged: field.focus = false

    GridLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.menuPageWidth)
        height: parent.height - (Theme.portrait ? 0 : Theme.marginLarge)
        columns: Theme.portrait ? 1 : 2
        columnSpacing: Theme.marginLarge
        rowSpacing: Theme.gap

        ColumnLayout {
            spacing: Theme.gap
            Layout.maximumWidth: Theme.portrait ? root.width : Theme.stockWidth

            RowLayout {
                spacing: Theme.gap

                TextField {
                    id: field

                    objectName: "cityField"
                    placeholderText: Tr.text("menu.search.hint")
                    Layout.fillWidth: true
                    onAccepted: root.controller.findCity(text)
                }
                IconButton {
                    objectName: "findCity"
                    iconPath: "Ui/search"
                    tooltip: Tr.text("menu.search")
                    onClicked: root.controller.findCity(field.text)
                }
            }
            Switch {
                objectName: "searchTowns"
                text: Tr.text("menu.search.towns")
                on: root.controller.searchTowns
                Layout.fillWidth: true
                onClicked: root.controller.setSearchTowns(!on)
            }
            RowLayout {
                spacing: Theme.gap

                Button {
                    objectName: "cityOfTheDay"
                    text: Tr.text("menu.cityOfTheDay")
                    iconPath: "Menu/today"
                    Layout.fillWidth: true
                    onClicked: root.controller.offerCityOfTheDay()
                }
                Button {
                    objectName: "randomCity"
                    text: Tr.text("menu.randomCity")
                    iconPath: "Menu/random"
                    Layout.fillWidth: true
                    onClicked: root.controller.offerRandomCity()
                }
            }
            Label {
                text: Tr.text("menu.storedCities")
                kind: Label.Heading
                Layout.topMargin: Theme.gap
            }
            ScrollList {
                id: list

                model: root.controller.cities
                emptyHint: Tr.text("menu.storedCities.empty")
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredHeight: Theme.rowHeight

                delegate: ListRow {
                    id: row

                    required property string key
                    required property string name

                    objectName: "stored." + key
                    width: list.rowWidth
                    text: name
                    iconPath: "Ui/place"
                    selected: key === root.controller.previewId
                    accent: selected ? Theme.attention : Theme.muted
                    onClicked: root.controller.chooseCity(key)

                    HoverHandler {
                        parent: row
                        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
                        onHoveredChanged: {
                            if (hovered)
                                root.controller.preview(row.key);
                        }
                    }
                    IconButton {
                        objectName: "delete"
                        kind: Button.Flat
                        iconPath: "Ui/trash"
                        tooltip: Tr.text("menu.deleteCity")
                        onClicked: root.controller.confirmDelete(row.key)
                    }
                }
            }
        }
        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: !Theme.portrait
            Layout.preferredHeight: Theme.dutyReputationWidth

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.gap
                spacing: Theme.gap

                CityPicture {
                    objectName: "preview"
                    path: root.controller.previewPicture
                    credit: root.controller.previewCredit
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                Label {
                    objectName: "previewName"
                    text: root.controller.previewName || Tr.text("menu.singlegame.selectCity")
                    kind: root.controller.previewId ? Label.Title : Label.Secondary
                    oneLine: true
                    leftPadding: Theme.gap
                    Layout.fillWidth: true
                }
            }
        }
    }
}

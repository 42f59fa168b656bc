import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.Shell

Item {
    id: root

    required property GUIMenuManager controller

    component Entry: Button {
        alignLeft: true
        implicitHeight: Theme.portrait ? Theme.touch + Theme.gapSmall : Theme.rowHeight
        Layout.fillWidth: true
    }

    component Link: Button {
        kind: Button.Flat
        horizontalPadding: Theme.gapSmall
        Layout.fillWidth: true
    }

    ColumnLayout {
        x: Theme.portrait ? Theme.marginLarge : Theme.menuInset
        y: Theme.portrait ? footer.y - height - Theme.gap : (root.height - height) / 2
        width: Theme.portrait ? root.width - 2 * x : Theme.menuWidth
        spacing: Theme.gap

        Label {
            text: "DOSPELIN"
            font.pixelSize: Theme.fontLogo
            font.weight: Font.ExtraBold
        }
        Row {
            Repeater {
                model: [Theme.police, Theme.medical, Theme.fire]

                Rectangle {
                    required property color modelData

                    width: Theme.tileSize
                    height: Theme.barHeight
                    color: modelData
                }
            }
        }
        Label {
            text: Tr.text("menu.tagline")
            color: Theme.muted
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.portrait ? Theme.margin : Theme.tileSize
        }
        Entry {
            objectName: "menu.continue"
            kind: Button.Primary
            text: root.controller.continueText
            iconPath: "Menu/play"
            enabled: root.controller.canContinue
            onClicked: root.controller.continueGame()
        }
        Entry {
            objectName: "menu.campaign"
            text: Tr.text("menu.campaign")
            iconPath: "Menu/campaign"
            onClicked: root.controller.changeStateWindow(GUIMenuManager.CareerMode)

            Label {
                objectName: "menu.newContent"
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                visible: root.controller.hasNewContent
                text: Tr.text("menu.newContent")
                kind: Label.Heading
                color: Theme.attention
            }
        }
        Entry {
            objectName: "menu.freeGame"
            text: Tr.text("menu.freeGame")
            iconPath: "Ui/place"
            onClicked: root.controller.changeStateWindow(GUIMenuManager.FreeGame)
        }
        Entry {
            objectName: "menu.achievements"
            text: Tr.text("achievements.title")
            iconPath: "Menu/achievements"
            onClicked: root.controller.achievements.openWindow()
        }
        Entry {
            objectName: "menu.options"
            text: Tr.text("menu.options")
            iconPath: "Menu/options"
            onClicked: root.controller.changeStateWindow(GUIMenuManager.Options)
        }
        RowLayout {
            spacing: 0

            Link {
                objectName: "menu.credits"
                text: Tr.text("menu.creditsTitle")
                onClicked: root.controller.changeStateWindow(GUIMenuManager.Credits)
            }
            Link {
                objectName: "menu.social"
                visible: root.controller.hasSocialPage
                text: Tr.text("menu.social")
                onClicked: root.controller.openSocialPage()
            }
            Link {
                objectName: "menu.brastow"
                visible: root.controller.hasBrastowPage
                text: "Brastow"
                onClicked: root.controller.openBrastowPage()
            }
            Link {
                objectName: "menu.quit"
                text: Tr.text("menu.quit")
                onClicked: root.controller.quitGame()
            }
        }
    }
    RowLayout {
        id: footer

        x: Theme.gapLarge
        y: root.height - height - Theme.gap
        width: root.width - 2 * x

        Label {
            objectName: "menu.version"
            text: root.controller.version
            color: Theme.faint
            font.pixelSize: Theme.portrait ? Theme.fontSmallest : Theme.fontHeading
        }
        Label {
            text: Tr.text("menu.mapData")
            color: Theme.muted
            font.pixelSize: Theme.portrait ? Theme.fontSmallest : Theme.fontHeading
            horizontalAlignment: Text.AlignRight
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignBottom
        }
    }
}

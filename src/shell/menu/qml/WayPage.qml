pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.Shell

// The three ways to play the campaign.
MenuPage {
    id: root

    signal chosen(int way)

    title: Tr.text("menu.campaign")

    GridLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width, Theme.menuPageWidth)
        flow: Theme.portrait ? GridLayout.TopToBottom : GridLayout.LeftToRight
        columnSpacing: Theme.marginLarge
        rowSpacing: Theme.gapLarge

        Repeater {
            model: 3

            ChoiceCard {
                required property int index

                objectName: "menu.way." + index
                text: Tr.text("menu.way." + index)
                detail: Tr.text("menu.way." + index + ".desc")
                iconPath: "Menu/way" + index
                accent: [Theme.attention, Theme.police, Theme.medical][index]
                onClicked: root.chosen(index)
            }
        }
    }
}

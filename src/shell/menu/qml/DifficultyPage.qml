pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.Shell

MenuPage {
    id: root

    property int marked: 0

    signal chosen(int level)

    title: Tr.text("menu.difficulty")

    GridLayout {
        anchors.centerIn: parent
        width: parent.width - (Theme.portrait ? 0 : Theme.menuInset)
        flow: Theme.portrait ? GridLayout.TopToBottom : GridLayout.LeftToRight
        columnSpacing: Theme.marginLarge
        rowSpacing: Theme.gapLarge

        Repeater {
            model: 4

            ChoiceCard {
                required property int index
                readonly property int level: index + 1

                objectName: "menu.difficulty." + level
                text: Tr.text("menu.difficulty." + level)
                detail: Tr.text("menu.difficulty." + level + ".desc")
                iconPath: "Menu/difficulty" + level
                accent: [Theme.medical, Theme.police, Theme.attention, Theme.fire][index]
                marked: level === root.marked
                onClicked: root.chosen(level)
            }
        }
    }
}

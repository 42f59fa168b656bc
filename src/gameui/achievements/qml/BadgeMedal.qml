import QtQuick
import Dospelin.Widgets

// An achievement's medal. Its picture shows only once it is earned.
Rectangle {
    id: root

    property string achievement
    property bool unlocked: true

    implicitWidth: Theme.rowHeight
    implicitHeight: Theme.rowHeight
    radius: width / 2
    color: unlocked ? Theme.wash(Theme.attention) : Theme.panel
    border.color: unlocked ? Theme.attention : Theme.outline
    border.width: Theme.stroke

    Pictogram {
        anchors.centerIn: parent
        path: !root.unlocked ? "Achievements/locked" : root.achievement ? "Achievements/" + root.achievement : ""
        size: Theme.iconLarge
        color: root.unlocked ? Theme.attention : Theme.faint
    }
}

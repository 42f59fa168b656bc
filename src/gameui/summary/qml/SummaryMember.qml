import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets

// What happened to one team member.
RowLayout {
    id: root

    required property string name
    required property var layers
    required property string news
    required property bool isGood

    spacing: Theme.gapLarge

    Portrait {
        layers: root.layers
    }
    Label {
        text: root.name
        kind: Label.Strong
        Layout.fillWidth: true
    }
    Label {
        text: root.news
        kind: Label.Secondary
        color: root.isGood ? Theme.good : Theme.danger
        horizontalAlignment: Text.AlignRight
        Layout.fillWidth: true
    }
}

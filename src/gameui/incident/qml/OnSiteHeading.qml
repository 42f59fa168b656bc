import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets

// The caption over a crew or over the scene's elements.
RowLayout {
    property alias iconPath: symbol.path
    property alias accent: symbol.color
    property alias text: label.text

    spacing: Theme.gapSmall + Theme.gapTiny

    Pictogram {
        id: symbol

        visible: path !== ""
    }
    Label {
        id: label

        kind: Label.Secondary
        oneLine: true
        Layout.fillWidth: true
        Layout.minimumHeight: Theme.icon
    }
}

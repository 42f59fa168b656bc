import QtQuick
import QtQuick.Templates as T
import Dospelin.Widgets

// A vertical list that says what would fill it while it is empty.
ListView {
    id: root

    property string emptyHint
    // Holds the surfaces of the rows. Drawn before all that lies on them, the surfaces and then the pictures and the
    // texts of every row are drawn a kind at a time; a surface inside its row would part them row by row.
    readonly property Item surfaces: Item {
        parent: root.contentItem
        z: -1
    }
    // For the rows: clear of the bar, which would otherwise lie over their right ends.
    readonly property real rowWidth: width - (bar.visible ? bar.width : 0)

    implicitHeight: count > 0 ? contentHeight : hint.implicitHeight
    spacing: Theme.gap
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollBar {
        id: bar
    }

    Label {
        id: hint

        parent: root
        anchors.fill: parent
        visible: root.count === 0
        padding: Theme.gapLarge
        text: root.emptyHint
        kind: Label.Secondary
        horizontalAlignment: Text.AlignHCenter
    }
}

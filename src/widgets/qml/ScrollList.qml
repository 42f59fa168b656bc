import QtQuick
import QtQuick.Templates as T
import Dospelin.Widgets

// A vertical list that says what would fill it while it is empty.
ListView {
    id: root

    property string emptyHint

    implicitHeight: count > 0 ? contentHeight : hint.implicitHeight
    spacing: Theme.gap
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollBar {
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

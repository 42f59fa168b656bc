import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets

// A label on the left and its figure on the right, in a column of figures. Anchored and not laid out: a row
// layout keeps a wrapped label's old height when the window narrows, and the rows then overlap.
Item {
    id: root

    property alias label: name.text
    property alias value: figure.text
    property alias labelKind: name.kind
    property alias valueKind: figure.kind
    property alias labelColor: name.color
    property alias valueColor: figure.color

    implicitHeight: Math.max(name.implicitHeight, figure.implicitHeight)
    Layout.fillWidth: true

    Label {
        id: name

        anchors.left: parent.left
        anchors.right: figure.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.muted
    }
    Label {
        id: figure

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        kind: Label.Strong
    }
}

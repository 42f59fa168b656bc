pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets

// A headed block of the summary: labels on the left, figures on the right.
ColumnLayout {
    id: root

    property string heading
    // A list of {label, value}.
    property var figures: []
    // The rows that matter most, by index.
    property var stressed: []

    spacing: Theme.gap
    Layout.fillWidth: true
    Layout.bottomMargin: Theme.gapLarge

    Label {
        text: root.heading
        kind: Label.Heading
        Layout.fillWidth: true
    }
    Repeater {
        model: root.figures

        // Anchored and not laid out: a layout keeps a wrapped label's old height when the window narrows.
        Item {
            id: row

            required property var modelData
            required property int index
            readonly property bool isStressed: root.stressed.includes(index)

            implicitHeight: Math.max(name.implicitHeight, figure.implicitHeight)
            Layout.fillWidth: true

            Label {
                id: name

                anchors.left: parent.left
                anchors.right: figure.left
                anchors.rightMargin: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.label
                kind: row.isStressed ? Label.Strong : Label.Body
                color: row.isStressed ? Theme.text : Theme.muted
            }
            Label {
                id: figure

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.value
                kind: row.isStressed ? Label.Title : Label.Strong
                color: text.startsWith("-") ? Theme.danger : row.isStressed ? Theme.good : Theme.text
            }
        }
    }
}

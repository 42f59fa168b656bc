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

        RowLayout {
            id: row

            required property var modelData
            required property int index
            readonly property bool isStressed: root.stressed.includes(index)

            spacing: Theme.gap

            Label {
                text: row.modelData.label
                kind: row.isStressed ? Label.Strong : Label.Body
                color: row.isStressed ? Theme.text : Theme.muted
                Layout.fillWidth: true
            }
            Label {
                text: row.modelData.value
                kind: row.isStressed ? Label.Title : Label.Strong
                color: text.startsWith("-") ? Theme.danger : row.isStressed ? Theme.good : Theme.text
            }
        }
    }
}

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

        FigureRow {
            required property var modelData
            required property int index
            readonly property bool isStressed: root.stressed.includes(index)

            label: modelData.label
            value: modelData.value
            labelKind: isStressed ? Label.Strong : Label.Body
            labelColor: isStressed ? Theme.text : Theme.muted
            valueKind: isStressed ? Label.Title : Label.Strong
            valueColor: value.startsWith("-") ? Theme.danger : isStressed ? Theme.good : Theme.text
        }
    }
}

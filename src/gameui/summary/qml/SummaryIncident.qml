import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets

// One incident of the summary. Pressed, it unfolds its report and the call's transcript.
ColumnLayout {
    id: root

    required property int index
    required property string picture
    required property string title
    required property string outcome
    required property bool costReputation
    required property string report
    required property string transcript
    property bool unfolded: false

    signal toggled

    component Passage: ColumnLayout {
        id: passage

        property string heading
        property string styledText

        spacing: Theme.gapSmall
        Layout.leftMargin: Theme.gapLarge
        Layout.rightMargin: Theme.gapLarge
        Layout.bottomMargin: Theme.gapSmall

        Label {
            text: passage.heading
            kind: Label.Heading
        }
        Label {
            text: passage.styledText
            textFormat: Text.StyledText
            lineHeight: Theme.proseLineHeight
            Layout.fillWidth: true
        }
    }

    spacing: Theme.gap

    ListRow {
        objectName: "summaryIncident." + root.index
        text: root.title
        detail: root.outcome
        detailColor: root.costReputation ? Theme.danger : Theme.good
        iconPath: root.picture
        accent: root.costReputation ? Theme.danger : Theme.attention
        selected: root.unfolded
        Layout.fillWidth: true
        onClicked: root.toggled()

        Pictogram {
            path: root.unfolded ? "Ui/up" : "Ui/down"
            color: Theme.muted
        }
    }
    Passage {
        visible: root.unfolded
        heading: Tr.text("summary.report")
        styledText: root.report
    }
    Passage {
        visible: root.unfolded && root.transcript !== ""
        heading: Tr.text("summary.transcript")
        styledText: root.transcript
    }
}

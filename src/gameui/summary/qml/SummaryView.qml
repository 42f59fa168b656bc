pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.GameUi

// The duty summary: three columns side by side, or one at a time behind tabs on an upright screen.
Rectangle {
    id: root

    required property SummaryController controller
    property int page: 0
    property int unfoldedIncident: -1

    component Page: Panel {
        default property alias content: column.data
        property alias paneName: pane.objectName

        function toTop() {
            pane.contentY = 0;
        }

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 3

        ScrollPane {
            id: pane

            anchors.fill: parent
            anchors.margins: Theme.margin
            // The scroll bar runs in the margin, clear of the figures.
            anchors.rightMargin: Theme.gapSmall

            ColumnLayout {
                id: column

                spacing: Theme.gap
                Layout.rightMargin: Theme.gapLarge
            }
        }
    }

    objectName: "summary"
    visible: controller.shown
    color: Theme.ground
    onVisibleChanged: {
        page = 0;
        unfoldedIncident = -1;
        // Each opening reads from the top, whatever was scrolled the last time.
        dutyPage.toTop();
        incidentsPage.toTop();
        overallPage.toTop();
    }

    InputShield {
    }
    GridLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapLarge
        anchors.topMargin: Theme.gap
        rowSpacing: Theme.gap

        Label {
            text: Tr.text("summary.title")
            kind: Label.Title
            oneLine: true
            leftPadding: Theme.gapSmall
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touch
        }
        Button {
            objectName: "summaryContinue"
            text: Tr.text("summary.continue")
            kind: Button.Primary
            Layout.row: Theme.portrait ? 3 : 0
            Layout.column: Theme.portrait ? 0 : 1
            Layout.fillWidth: Theme.portrait
            onClicked: root.controller.close()
        }
        Tabs {
            objectName: "summaryTabs"
            visible: Theme.portrait
            titles: [Tr.text("summary.lastDuty"), Tr.text("summary.incidents"), Tr.text("summary.overall")]
            current: root.page
            Layout.row: 1
            Layout.column: 0
            Layout.fillWidth: true
            onChosen: index => root.page = index
        }
        RowLayout {
            spacing: Theme.gapLarge
            Layout.row: Theme.portrait ? 2 : 1
            Layout.column: 0
            Layout.columnSpan: Theme.portrait ? 1 : 2

            Page {
                id: dutyPage

                paneName: "summaryPane.0"
                visible: !Theme.portrait || root.page === 0

                SummaryFigures {
                    heading: Tr.text("summary.lastDuty")
                    figures: root.controller.dutyFigures
                    // Incidents resolved, reputation.
                    stressed: [0, 6]
                }
                SummaryFigures {
                    heading: Tr.text("summary.finances")
                    figures: root.controller.dutyMoney
                    // The balance.
                    stressed: [5]
                }
            }
            Page {
                id: incidentsPage

                paneName: "summaryPane.1"
                visible: !Theme.portrait || root.page === 1
                Layout.preferredWidth: 4

                Label {
                    visible: root.controller.members.count > 0
                    text: Tr.text("summary.team")
                    kind: Label.Heading
                }
                Repeater {
                    model: root.controller.members

                    SummaryMember {
                    }
                }
                Label {
                    text: Tr.text("summary.incidents")
                    kind: Label.Heading
                    Layout.topMargin: root.controller.members.count > 0 ? Theme.gapLarge : 0
                }
                Label {
                    visible: root.controller.incidents.count === 0
                    text: Tr.text("summary.noIncidents")
                    kind: Label.Secondary
                    Layout.fillWidth: true
                }
                Repeater {
                    model: root.controller.incidents

                    SummaryIncident {
                        id: incident

                        unfolded: root.unfoldedIncident === incident.index
                        onToggled: root.unfoldedIncident = incident.unfolded ? -1 : incident.index
                    }
                }
            }
            Page {
                id: overallPage

                paneName: "summaryPane.2"
                visible: !Theme.portrait || root.page === 2

                SummaryFigures {
                    heading: Tr.text("summary.overall")
                    figures: root.controller.gameFigures
                    // Incidents resolved, reputation.
                    stressed: [0, 8]
                }
                SummaryFigures {
                    heading: Tr.text("summary.finances")
                    figures: root.controller.gameMoney
                }
            }
        }
    }
}

import QtQuick
import Dospelin.Widgets
import Dospelin.GameUi

// The incidents and the units: two panels down the left of a wide screen, one sheet under the thumb upright.
Item {
    id: root

    required property ReportsTab reports
    required property UnitsTab units

    readonly property bool reportsOpen: !reports.tabController.hidden
    readonly property bool unitsOpen: !units.tabController.hidden
    readonly property bool coversMap: Theme.portrait && (reportsOpen || unitsOpen)
    // What the lists take of the left and of the bottom edge.
    readonly property real coveredWidth: Theme.portrait ? 0 : Theme.gapLarge + Theme.dutyListWidth
    readonly property real coveredHeight: Theme.portrait ? sheet.height : 0

    readonly property string reportsTitle: Tr.text("duty.incidents") + " · " + reports.rows.count
    readonly property list<string> unitTitles: [Tr.text("duty.units"), Tr.text("duty.reinforcements")]

    Item {
        id: side

        // Each panel may have half the height, and whatever the other leaves over.
        readonly property real room: height - Theme.gapLarge

        x: Theme.gapLarge
        y: Theme.gapLarge
        width: Theme.dutyListWidth
        height: parent.height - 2 * Theme.gapLarge
        visible: !Theme.portrait

        SlidingList {
            id: reportsPanel

            width: parent.width
            open: root.reportsOpen
            tallest: Math.max(side.room / 2, side.room - unitsPanel.wantedHeight)
            header: Button {
                objectName: "incidents.header"
                kind: Button.Flat
                Accessible.name: root.reportsTitle
                onClicked: {
                    if (!reportsPanel.sliding)
                        root.reports.tabController.showHide();
                }

                Label {
                    anchors.fill: parent
                    anchors.rightMargin: Theme.touch
                    leftPadding: Theme.gapTiny
                    text: root.reportsTitle
                    kind: Label.Heading
                    oneLine: true
                }
                Pictogram {
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gapSmall
                    anchors.verticalCenter: parent.verticalCenter
                    path: root.reportsOpen ? "Ui/up" : "Ui/down"
                    color: Theme.muted
                }
            }
            headerGap: 0
            list: IncidentList {
                reports: root.reports
                sliding: reportsPanel.sliding
            }
        }
        SlidingList {
            id: unitsPanel

            anchors.bottom: parent.bottom
            width: parent.width
            open: root.unitsOpen
            tallest: Math.max(side.room / 2, side.room - reportsPanel.wantedHeight)
            header: Tabs {
                objectName: "units.tabs"
                titles: root.unitTitles
                current: root.unitsOpen ? root.units.activeTab : -1
                onChosen: index => {
                    if (!unitsPanel.sliding)
                        root.units.changeTabState(index);
                }
            }
            list: UnitList {
                units: root.units
            }
        }
    }

    SlidingList {
        id: sheet

        y: parent.height - height + Theme.hairline
        width: parent.width
        visible: Theme.portrait
        open: root.coversMap
        tallest: parent.height / 2
        squareBottom: true
        header: Tabs {
            objectName: "duty.lists"
            titles: [root.reportsTitle, ...root.unitTitles]
            disabledTabs: root.reports.rows.count > 0 ? [] : [0]
            current: root.reportsOpen ? 0 : root.unitsOpen ? 1 + root.units.activeTab : -1
            onChosen: index => {
                if (sheet.sliding)
                    return;
                if (index === 0)
                    root.reports.tabController.showHide();
                else
                    root.units.changeTabState(index - 1);
            }
        }
        list: Item {
            implicitHeight: root.reportsOpen ? incidentSheet.implicitHeight : unitSheet.implicitHeight

            IncidentList {
                id: incidentSheet

                anchors.fill: parent
                visible: root.reportsOpen
                reports: root.reports
                sliding: sheet.sliding
            }
            UnitList {
                id: unitSheet

                anchors.fill: parent
                visible: root.unitsOpen
                units: root.units
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.GameUi

// All that lies over the map during a duty. Input passes through wherever there is no panel.
Item {
    id: root

    required property GUIGameManager controller
    // The incident window, which fills the area under the top bar and places itself in it.
    default property alias window: windowArea.data
    // How much of the right and of the bottom edge that window takes.
    property real coveredWidth: 0
    property real coveredHeight: 0
    // A call that fills an upright screen is disturbed by nothing but another call.
    readonly property bool hudShown: !controller.isHidden && windowArea.height - coveredHeight > Theme.rowHeight * 2
    // Where the panels along the bottom edge begin, where those along the top end, and how much the lists take
    // of the left edge.
    readonly property real freeBottom: prompt.visible ? prompt.y : height - lists.coveredHeight
    readonly property real freeTop: alerts.height > 0 ? alerts.y + alerts.height : topBar.height + topBar.overhang
    readonly property real coveredLeft: lists.visible ? lists.coveredWidth : 0

    objectName: "duty"
    visible: controller.frame.shown

    DutyLists {
        id: lists

        anchors.fill: windowArea
        visible: root.hudShown
        reports: root.controller.reportsTab
        units: root.controller.unitsTab
    }

    DeploymentPrompt {
        id: prompt

        x: alerts.x
        y: parent.height - lists.coveredHeight - height - Theme.gapLarge
        width: alerts.width
        visible: root.controller.frame.deploying && !lists.coversMap && root.controller.unitsTab.linkedReinforcementID === ""
        onStarted: root.controller.startDuty()
    }

    Item {
        id: windowArea

        anchors.fill: parent
        anchors.topMargin: topBar.height
    }

    // Centred on the screen while there is room, and never under the lists or the incident window.
    ColumnLayout {
        id: alerts

        readonly property real freeRight: root.width - (Theme.portrait ? 0 : root.coveredWidth)

        x: Math.max(lists.coveredWidth + Theme.gap, Math.min((root.width - width) / 2, freeRight - width - Theme.gap))
        y: topBar.height + topBar.overhang + (Theme.portrait ? Theme.gap : Theme.gapLarge)
        width: Theme.portrait ? root.width - 2 * Theme.gap : Theme.dutyAlertWidth
        spacing: Theme.gap

        Panel {
            visible: Theme.portrait && topBar.speedPanelShown
            implicitWidth: speeds.implicitWidth + 2 * Theme.gap
            implicitHeight: speeds.implicitHeight + 2 * Theme.gap
            Layout.alignment: Qt.AlignRight

            SpeedButtons {
                id: speeds

                anchors.centerIn: parent
                clock: root.controller.clock
                onChosen: topBar.speedPanelShown = false
            }
        }
        NewCallBanner {
            visible: root.controller.frame.ringing
            timeToAnswer: root.controller.timeToAnswer
            Layout.fillWidth: true
            onClicked: root.controller.answerCall()
        }
        NewsTicker {
            visible: Theme.portrait && hasNews && root.hudShown
            news: root.controller.news
            Layout.bottomMargin: overhang
            Layout.fillWidth: true
        }
        NewReportButton {
            visible: count > 0 && root.hudShown
            count: root.controller.frame.newReports
            Layout.alignment: Qt.AlignHCenter
            onClicked: root.controller.openNewReport()
        }
    }

    DutyTopBar {
        id: topBar

        width: parent.width
        controller: root.controller
    }
}

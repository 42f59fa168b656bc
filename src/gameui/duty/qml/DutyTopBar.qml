import QtQuick
import QtQuick.Layouts
import Dospelin.Widgets
import Dospelin.GameUi

// The way out, the duty's reputation, the clock and the speed; on a wide screen also the news ticker.
Rectangle {
    id: root

    required property GUIGameManager controller
    // Upright there is room for one speed button, which drops the five down.
    property bool speedPanelShown: false
    readonly property real overhang: ticker.overhang

    height: Theme.topBarHeight
    color: Theme.faded(Theme.ground, Theme.glassOpacity)
    onVisibleChanged: speedPanelShown = false

    InputShield {
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.hairline
        color: Theme.border
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap + Theme.gapTiny
            Layout.fillWidth: Theme.portrait
            // A fixed share, so that the ticker stands still while the number grows.
            Layout.minimumWidth: Theme.portrait ? 0 : Theme.dutyReputationWidth

            IconButton {
                objectName: "duty.back"
                iconPath: "Ui/back"
                tooltip: Tr.text("duty.back")
                onClicked: root.controller.back()
            }
            Label {
                text: Tr.text("game.duty.statistics.reputation_mobile")
                kind: Label.Heading
                oneLine: true
            }
            Label {
                // To a tenth, which also hides the noise of adding up fractions.
                readonly property real reputation: Math.round(root.controller.frame.reputation * 10) / 10

                objectName: "duty.reputation"
                text: reputation
                kind: Label.Title
                oneLine: true
                color: reputation < 0 ? Theme.danger : reputation > 0 ? Theme.good : Theme.text
                Layout.fillWidth: true
            }
        }
        NewsTicker {
            id: ticker

            visible: !Theme.portrait
            news: root.controller.news
            Layout.fillWidth: true
        }
        DutyClock {
            clock: root.controller.clock
            Layout.leftMargin: Theme.portrait ? 0 : Theme.gap
        }
        SpeedButtons {
            visible: !Theme.portrait
            clock: root.controller.clock
        }
        SpeedButton {
            objectName: "duty.speedPanel"
            visible: Theme.portrait
            enabled: root.controller.clock.usable[normalStep]
            step: root.controller.clock.highlighted < 0 ? normalStep : root.controller.clock.highlighted
            selected: root.controller.clock.highlighted >= 0
            tooltip: ""
            Accessible.name: Tr.text("duty.speed")
            onEnabledChanged: root.speedPanelShown = false
            onClicked: root.speedPanelShown = !root.speedPanelShown
        }
    }
}

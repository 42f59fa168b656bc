pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Dospelin.GameUi
import Dospelin.Widgets

// The open incident's window: a panel at the right edge, or on an upright screen a sheet under the thumb.
// Give it the whole area under the top bar; it takes no input outside the window itself.
Item {
    id: root

    required property IncidentWindowController controller
    // How much of the area's top an upright sheet leaves free however tall it would be.
    property real keepClear: 0
    readonly property bool onCall: controller.frame.tab === IncidentWindowController.Call
    // How much of the area's right or bottom edge the window hides.
    readonly property real coveredWidth: controller.shown && !Theme.portrait ? width - window.x : 0
    readonly property real coveredHeight: controller.shown && Theme.portrait ? (controller.frame.minimized ? loweredHeight : wantedHeight) : 0

    readonly property real loweredHeight: body.y + tabs.y + Theme.gap
    // Only the details are fitted. A scene changes by itself, and Ignore must never move under the pointer.
    readonly property real wantedHeight: {
        const most = height - (Theme.portrait ? Theme.gap + keepClear : 2 * Theme.gapLarge);
        const least = Theme.portrait ? Theme.sheetHeight : Theme.incidentWindowHeight;
        if (controller.frame.tab === IncidentWindowController.Details)
            return Math.min(most, Math.max(least, body.implicitHeight + 2 * Theme.gapLarge));
        return Theme.portrait && !onCall ? Math.min(most, least) : most;
    }

    clip: true

    Panel {
        id: window

        // 0 when open, 1 when gone.
        property real away: root.controller.shown ? 0 : 1
        // The part of the sheet that shows above the bottom edge.
        property real raised: root.controller.frame.minimized ? root.loweredHeight : root.wantedHeight

        objectName: "incident.window"
        visible: root.controller.shown
        glass: !Theme.portrait
        x: Theme.portrait ? 0 : root.width - width - Theme.gapLarge + away * Theme.marginLarge
        y: Theme.portrait ? root.height - raised + away * Theme.rowHeight : Theme.gapLarge
        width: Theme.portrait ? root.width : Theme.incidentWindowWidth
        // A sheet's lower corners lie beyond the edge.
        height: root.wantedHeight + (Theme.portrait ? radius : 0)
        opacity: 1 - away

        Behavior on away {
            NumberAnimation {
                duration: Theme.quick
            }
        }
        Behavior on raised {
            enabled: window.visible

            NumberAnimation {
                duration: Theme.move
                easing.type: Easing.OutCubic
            }
        }

        ColumnLayout {
            id: body

            x: Theme.gapLarge
            y: Theme.gapLarge
            width: parent.width - 2 * x
            height: root.wantedHeight - 2 * y
            spacing: Theme.gap

            IncidentHeader {
                controller: root.controller
                Layout.fillWidth: true
            }
            Tabs {
                id: tabs

                objectName: "incident.tab"
                titles: [Tr.text("ReportPanel.Tab.Details"), Tr.text("ReportPanel.Tab.Call"), Tr.text("ReportPanel.Tab.OnSite")]
                current: root.controller.frame.tab
                disabledTabs: root.controller.frame.closedTabs
                Layout.fillWidth: true
                Layout.topMargin: -Theme.gapSmall
                onChosen: index => root.controller.chooseTab(index)
            }
            IncidentDetails {
                visible: tabs.current === IncidentWindowController.Details
                controller: root.controller
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            Repeater {
                model: root.controller.openCall

                CallPanel {
                    required property CallPanelController modelData

                    controller: modelData
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }
            OnSiteTab {
                visible: tabs.current === IncidentWindowController.OnSite
                controller: root.controller.onSite
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            IncidentDecisions {
                controller: root.controller
                Layout.fillWidth: true
                Layout.fillHeight: false
            }
        }

        Rectangle {
            id: flash

            objectName: "incident.flash"
            anchors.fill: parent
            radius: parent.radius
            color: Theme.wash(Theme.attention)
            border.color: Theme.attention
            border.width: Theme.stroke
            opacity: 0

            NumberAnimation {
                id: blink

                target: flash
                property: "opacity"
                loops: 2
                from: 1
                to: 0
                duration: Theme.pulse / 2
            }
        }
    }

    Connections {
        target: root.controller

        function onBlinked() {
            blink.restart();
        }
    }
}

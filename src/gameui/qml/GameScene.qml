import QtQuick
import Dospelin.GameUi
import Dospelin.Widgets

// The game scene, bottom to top: map, duty screen, management screen, summary.
Item {
    id: root

    required property GameSceneController controller

    CityMapView {
        id: map

        anchors.fill: parent
        controller: root.controller.map
        visible: !root.controller.management.shown
        freeTop: duty.visible ? duty.freeTop : 0
        freeBottom: duty.visible ? Math.min(duty.freeBottom, height - incident.coveredHeight) : height
        freeLeft: duty.visible ? duty.coveredLeft : 0
        freeRight: width - (duty.visible ? incident.coveredWidth : 0)
    }
    DutyScreenView {
        id: duty

        anchors.fill: parent
        controller: root.controller.duty
        coveredWidth: incident.coveredWidth
        // The lesson's panel takes the place above an upright sheet.
        coveredHeight: incident.coveredHeight > 0 ? incident.coveredHeight + incident.keepClear : 0

        IncidentWindowView {
            id: incident

            anchors.fill: parent
            controller: root.controller.incident
            keepClear: tutorial.panelShown && Theme.portrait ? tutorial.panelRoom : 0
        }
    }
    PlacementWindow {
        id: placement

        anchors.fill: parent
        controller: root.controller.management
    }
    ManagementView {
        anchors.fill: parent
        controller: root.controller.management
        keepClear: tutorial.panelShown ? tutorial.height - tutorial.freeBottom + tutorial.panelRoom : 0
    }
    TutorialView {
        id: tutorial

        anchors.fill: parent
        controller: root.controller.tutorial
        map: map
        freeTop: duty.visible ? duty.freeTop : Theme.topBarHeight
        // Above the map's credit, which the incident window can push under the panel.
        freeBottom: duty.visible ? map.freeBottom - map.creditHeight : height - Math.max(placement.coveredHeight, Theme.portrait ? Theme.rowHeight : 0)
        // What the map leaves free of the duty's panels.
        freeLeft: map.freeLeft
        freeRight: map.freeRight
    }
    SummaryView {
        anchors.fill: parent
        controller: root.controller.summary
    }
    TitleCardView {
        anchors.fill: parent
        controller: root.controller.titleCard
    }
    AchievementNotice {
        controller: root.controller.achievements
    }
}

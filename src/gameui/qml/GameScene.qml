import QtQuick
import Dospelin.GameUi
import Dospelin.Widgets

// The game scene, bottom to top: map, duty screen, management screen, summary.
Item {
    id: root

    required property GameSceneController controller

    CityMapView {
        anchors.fill: parent
        controller: root.controller.map
        visible: !root.controller.management.shown
    }
    DutyScreenView {
        id: duty

        anchors.fill: parent
        controller: root.controller.duty
        coveredWidth: incident.coveredWidth
        coveredHeight: incident.coveredHeight

        IncidentWindowView {
            id: incident

            anchors.fill: parent
            controller: root.controller.incident
        }
    }
    PlacementWindow {
        anchors.fill: parent
        controller: root.controller.management
    }
    ManagementView {
        anchors.fill: parent
        controller: root.controller.management
    }
    TutorialView {
        anchors.fill: parent
        controller: root.controller.tutorial
        freeBottom: duty.visible ? duty.freeBottom : height - (Theme.portrait ? Theme.rowHeight : 0)
        atTop: duty.visible && incident.coveredHeight > 0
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

import QtQuick
import Dospelin.GameUi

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

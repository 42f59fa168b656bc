import QtQuick
import Dospelin.GameUi
import Dospelin.Shell

// The menu scene: the main page over a city's map, or one of its windows.
Item {
    id: root

    required property GUIMenuManager controller
    readonly property int shown: controller.window

    MenuBackdrop {
        anchors.fill: parent
        picture: root.controller.backdrop
        quiet: root.shown !== GUIMenuManager.None
    }
    MainPage {
        anchors.fill: parent
        visible: root.shown === GUIMenuManager.None
        controller: root.controller
    }
    WayPage {
        visible: root.shown === GUIMenuManager.CareerMode
        onChosen: way => root.controller.setCareerMode(way)
        onDismissed: root.controller.closeAll()
    }
    CareerPage {
        visible: root.shown === GUIMenuManager.Career
        controller: root.controller.cityWindow
        onDismissed: root.controller.closeAll()
    }
    FreeGamePage {
        visible: root.shown === GUIMenuManager.FreeGame
        controller: root.controller.freeGame
        onDismissed: root.controller.closeAll()
    }
    DifficultyPage {
        visible: root.shown === GUIMenuManager.Difficulty
        marked: root.controller.difficulty
        onChosen: level => root.controller.setDifficulty(level)
        onDismissed: root.controller.closeAll()
    }
    OptionsPage {
        visible: root.shown === GUIMenuManager.Options
        controller: root.controller.options
        onDismissed: root.controller.closeAll()
    }
    CreditsPage {
        visible: root.shown === GUIMenuManager.Credits
        onDismissed: root.controller.closeAll()
    }
    BadgeWindow {
        anchors.fill: parent
        controller: root.controller.achievements
    }
    TitleCardView {
        anchors.fill: parent
        controller: root.controller.titleCard
    }
    AchievementNotice {
        controller: root.controller.achievements
    }
}

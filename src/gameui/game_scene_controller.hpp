/*
 * Declares the object through which QML reaches the controllers of the game scene's screens, and
 * the function that builds that scene. The properties read the member pointers directly and are
 * constant, so no signal reports a change: InitializeSingleton has to fill the pointers before the
 * view reads them.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/foundation/singleton.hpp"
#include "gameui/achievements/achievements_controller.hpp"
#include "gameui/credits/title_card_controller.hpp"
#include "gameui/duty/gui_game_manager.hpp"
#include "gameui/incident/incident_window_controller.hpp"
#include "gameui/management/management_gui.hpp"
#include "gameui/map/map_view.hpp"
#include "gameui/summary/summary_controller.hpp"
#include "gameui/tutorial/tutorial_manager.hpp"

namespace Tovrane {

/// The root of the game scene's screens: it creates their controllers and hands them to `GameScene.qml`.
class GameSceneController : public QObject, public Singleton<GameSceneController> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene creates it")
    Q_PROPERTY(Tovrane::MapView* map MEMBER map_ CONSTANT)
    Q_PROPERTY(Tovrane::ManagementGUI* management MEMBER management_ CONSTANT)
    Q_PROPERTY(Tovrane::GUIGameManager* duty MEMBER duty_ CONSTANT)
    Q_PROPERTY(Tovrane::IncidentWindowController* incident MEMBER incident_ CONSTANT)
    Q_PROPERTY(Tovrane::SummaryController* summary MEMBER summary_ CONSTANT)
    Q_PROPERTY(Tovrane::TutorialManager* tutorial MEMBER tutorial_ CONSTANT)
    Q_PROPERTY(Tovrane::TitleCardController* titleCard MEMBER titleCard_ CONSTANT)
    Q_PROPERTY(Tovrane::AchievementsController* achievements MEMBER achievements_ CONSTANT)

private:
    // The order in which this creates the controllers matters, as the scene steps its objects in
    // that order, from the map to the achievements.
    void InitializeSingleton() override;

    // These are plain pointers to objects created through the scene, and this class does not
    // delete them. Until InitializeSingleton has run they are null.
    MapView* map_ = nullptr;
    ManagementGUI* management_ = nullptr;
    GUIGameManager* duty_ = nullptr;
    IncidentWindowController* incident_ = nullptr;
    SummaryController* summary_ = nullptr;
    TutorialManager* tutorial_ = nullptr;
    TitleCardController* titleCard_ = nullptr;
    AchievementsController* achievements_ = nullptr;
};

/// Creates all that the scene "Game" holds. It needs no window.
void buildGameScene();

}  // namespace Tovrane

/*
 * Builds the game scene from the bottom up: services and duty rules first, then the root of the
 * screens, and last the view that is given this root. The root in turn creates the controllers of
 * the screens and keeps their addresses.
 */
#include "gameui/game_scene_controller.hpp"

#include "campaign/achievement_manager.hpp"
#include "core/duty/duty_rules.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences_edit.hpp"
#include "core/services/tip_manager.hpp"
#include "engine/scene.hpp"
#include "gameui/management/managment_manager.hpp"
#include "widgets/scene_view.hpp"

namespace Tovrane {

void GameSceneController::InitializeSingleton() {
    Engine::Scene& scene = Engine::scene();
    map_ = &scene.create<MapView>();
    management_ = &scene.create<ManagementGUI>();
    duty_ = &scene.create<GUIGameManager>();
    incident_ = &scene.create<IncidentWindowController>();
    summary_ = &scene.create<SummaryController>();
    tutorial_ = &scene.create<TutorialManager>();
    titleCard_ = &scene.create<TitleCardController>();
    achievements_ = &scene.create<AchievementsController>();
}

// Objects are stepped in this order, so the screens read a frame's state after the rules have made it.
void buildGameScene() {
    Engine::Scene& scene = Engine::scene();
    scene.create<PreferencesEdit>();
    scene.create<PopUpManager>();
    scene.create<TipManager>();
    scene.create<AchievementManager>();
    createDutyRules();
    scene.create<ManagmentManager>();

    auto& screens = scene.create<GameSceneController>();
    // The view takes the address of the root, so the root has to exist by now. Its properties are
    // constant and would not tell QML of a later change.
    scene.create<SceneView>(SceneView::urlOf("GameUi/GameScene"), &screens);
}

}  // namespace Tovrane

#include "gameui/game_scene_controller.hpp"

#include "core/foundation/prefabs_database.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences_edit.hpp"
#include "core/services/tip_manager.hpp"
#include "engine/scene.hpp"
#include "widgets/scene_view.hpp"

namespace Tovrane {

void GameSceneController::InitializeSingleton() {}

// Objects are stepped in this order, so the screens read a frame's state after the rules have made it.
void buildGameScene() {
    Engine::Scene& scene = Engine::scene();
    scene.create<PreferencesEdit>();
    scene.create<PopUpManager>();
    scene.create<TipManager>();
    scene.create<PrefabsDatabase>();

    auto& screens = scene.create<GameSceneController>();
    scene.create<SceneView>(SceneView::urlOf("GameUi/GameScene"), &screens);
}

}  // namespace Tovrane

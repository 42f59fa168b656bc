#include "shell/scenes.hpp"

#include "core/services/preferences.hpp"
#include "engine/scene.hpp"
#include "gameui/game_scene_controller.hpp"

namespace Tovrane {

void openFirstScene() {
    Engine::scene().define("Game", buildGameScene);

    Preferences::cityID = Preferences::kDefaultCityId;
    Engine::scene().load("Game");
}

}  // namespace Tovrane

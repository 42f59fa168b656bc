#include "shell/scenes.hpp"

#include "citymap/client/map_downloader.hpp"
#include "core/content/built_archives.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences_edit.hpp"
#include "core/services/tip_manager.hpp"
#include "engine/runtime.hpp"
#include "gameui/game_scene_controller.hpp"
#include "shell/console/console_manager.hpp"
#include "shell/default_city_loader.hpp"
#include "shell/launcher/launcher.hpp"
#include "shell/links/rate_us_component.hpp"

namespace Tovrane {
namespace {

void buildLoadingScene() {
    Engine::Scene& scene = Engine::scene();
    scene.create<PreferencesEdit>();
    scene.create<PopUpManager>();
    scene.create<TipManager>();
    scene.create<MapDownloader>();
    scene.create<DefaultCityLoader>();
}

}  // namespace

void openFirstScene() {
    Engine::scene().define("Game", [] {
        buildGameScene();
        Engine::scene().create<MapDownloader>();
        Engine::scene().create<ConsoleManager>();
        Engine::scene().create<RateUsComponent>();
    });
    Engine::scene().define(Launcher::kScene, buildLauncherScene);
    Engine::scene().define("Menu", [] { Engine::runtime().quit(); });
    Engine::scene().define("Start", buildLoadingScene);
    openBuiltArchives();
    Engine::scene().load("Start");
}

}  // namespace Tovrane

/*
 * Gives each scene name the function that fills the scene, then asks for "Start". The menu and
 * game builders wrap a base builder and add the objects that the scene also needs.
 */
#include "shell/scenes.hpp"

#include "citymap/client/map_downloader.hpp"
#include "core/content/external_assets_manager.hpp"
#include "engine/scene.hpp"
#include "gameui/game_scene_controller.hpp"
#include "shell/console/console_manager.hpp"
#include "shell/launcher/launcher.hpp"
#include "shell/links/rate_us_component.hpp"
#include "shell/menu/gui_menu_manager.hpp"
#include "shell/start/video_player.hpp"

namespace Tovrane {
namespace {

void buildWholeMenuScene() {
    buildMenuScene();
    createContentLoaders();
    Engine::scene().create<ConsoleManager>();
}

// `ConsoleManager` is created here and in the menu's builder, because each scene is filled on its
// own.
void buildWholeGameScene() {
    buildGameScene();
    Engine::Scene& scene = Engine::scene();
    scene.create<MapDownloader>();
    scene.create<ConsoleManager>();
    scene.create<RateUsComponent>();
}

}  // namespace

void openFirstScene() {
    Engine::Scene& scene = Engine::scene();
    // All names are defined before the first load.
    scene.define("Start", buildStartScene);
    scene.define(Launcher::kScene, buildLauncherScene);
    scene.define("Menu", buildWholeMenuScene);
    scene.define("Game", buildWholeGameScene);
    scene.load("Start");
}

}  // namespace Tovrane

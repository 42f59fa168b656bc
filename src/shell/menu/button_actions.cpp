/*
 * Static actions for the menu's buttons, which work on the current city in the preferences and
 * hand over to the menu, the pop-ups or the launcher's scene.
 */
#include "shell/menu/button_actions.hpp"

#include "citymap/client/map_downloader.hpp"
#include "core/model/level_data.hpp"
#include "core/model/save_paths.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/scene.hpp"
#include "shell/launcher/launcher.hpp"
#include "shell/menu/gui_menu_manager.hpp"

namespace Tovrane {

void ButtonActions::LoadScene(const std::string& name) {
    if (name == "Game" && MapDownloader::isMapFileStored(Preferences::cityID)) {
        // Cleared before the hand-over, because the menu's later steps read it to tell a free game
        // from a campaign.
        LevelData::isCareer = false;
        GUIMenuManager::instance->CheckDifficultyLevel(SavePaths::freeGame(Preferences::cityID));
        return;
    }
    PopUpManager::instance->displayPopUp(WendraxManager::Get("popup.message.no_map"));
}

void ButtonActions::QuitGame() {
    Engine::scene().loadAdditive(Launcher::kScene);
}

void ButtonActions::SetCityName(const std::string& cityName) {
    Preferences::cityID = cityName;
}

}  // namespace Tovrane

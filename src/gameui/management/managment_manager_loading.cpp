/*
 * Starts the game scene by loading the map, then the city game, then the conversations if calls
 * are answered, and fills the management screen last. The steps run in one coroutine and leave the
 * game in GameManager's levelData, where the later steps find it. An empty map or a damaged save
 * ends the routine early, with the loader hidden and the screen unfilled.
 */
#include "campaign/level_data_generator.hpp"
#include "campaign/player_profile_manager.hpp"
#include "citymap/city_data.hpp"
#include "core/duty/game_manager.hpp"
#include "core/model/level_data.hpp"
#include "core/model/save_paths.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/tip_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/files.hpp"
#include "gameui/management/managment_manager.hpp"
#include "incidents/calls/scenario_conversations.hpp"

namespace Tovrane {
namespace {

void showLoader(std::string_view key) {
    TipManager::instance->displayLoaderWithTip(WendraxManager::Get(key), true, false);
}

// A missing file is the normal start of a new game, not an error. A damaged one throws through to
// loadAll().
void checkSave(const std::filesystem::path& file) {
    if (Files::exists(file)) {
        ManagmentManager::loadSaveFrom(file);
    } else {
        GameManager::instance->levelData = LevelDataGenerator::getLevelData();
    }
}

void loadSingleCityCampaign(const std::string& city) {
    Campaign& campaign = PlayerProfileManager::profile().campaign;
    campaign.LoadChapters();
    // The order matters, since the first existing file wins: the checkpoint is read only when
    // there is no last save.
    for (const auto& file : {SavePaths::oneCityLastSave(city), SavePaths::oneCityCheckpoint(city)}) {
        if (Files::exists(file)) return ManagmentManager::loadSaveFrom(file);
    }
    GameManager::instance->levelData = campaign.getChapterByNumber(1);
    GameManager::instance->levelData->globalStatistics.chapter = 1;
}

}  // namespace

Routine ManagmentManager::loadAll() {
    showLoader("popup.loader.loading");
    co_await Engine::nextFrame();
    co_await CityData::instance->LoadMapOpt();
    if (CityData::instance->roadGraph.nodeCount() == 0) {
        // The map's loader has told the player, and its box leads to the menu.
        hideLoader(false);
        co_return;
    }

    showLoader("popup.loader.loading.save");
    // Loading the save below blocks, so a frame passes first to let the new loader text be drawn.
    co_await Engine::nextFrame();
    try {
        loadCityGame();
    } catch (const DamagedSaveError& error) {
        Log::error(error.what());
        // The box is opened before hideLoader(), which works out popUp from the alert panel.
        PopUpManager::instance->displayPopUp(WendraxManager::Get("popup.message.damagedSave", error.what()),
                                             [] { GameManager::instance->goToMenu(false); });
        hideLoader(false);
        co_return;
    }

    const auto game = GameManager::instance->levelData;
    if (game->answerCalls) {
        showLoader("popup.loader.loading.conv");
        co_await game->scenarioConversations->loadConversationsNew();
    }
    // Both calls come after loadCityGame(), because they work on the game that it leaves in
    // levelData.
    GameManager::instance->createObjects();
    fillScreen();
    hideLoader(Preferences::showTotd);
}

void ManagmentManager::loadCityGame() {
    const std::string& city = Preferences::cityID;
    if (!LevelData::isCareer) {
        checkSave(SavePaths::freeGame(city));
    } else if (LevelData::careerMode == CareerModes::SINGLECITY) {
        loadSingleCityCampaign(city);
    } else {
        checkSave(LevelData::careerMode == CareerModes::UNIQUE ? SavePaths::story(city)
                                                               : SavePaths::dailyRoutine(city));
    }
    LevelData& game = LevelData::require();
    // Zero stands for a difficulty not yet set. A preference of 2 gives 2, a preference of 0 gives
    // 1, and a saved value other than 0 is kept.
    if (game.difficulty == 0) game.difficulty = Preferences::difficulty > 0 ? Preferences::difficulty : 1;
}

void ManagmentManager::loadSaveFrom(const std::filesystem::path& file) {
    Log::info("Loading SAVE from: {}", file.string());
    GameManager::instance->levelData = LevelData::load(file);
    GameManager::instance->checkIfOldSave();
}

void ManagmentManager::hideLoader(bool keepTip) {
    TipManager& tips = *TipManager::instance;
    tips.loader = false;
    tips.abortButton = false;
    // A tip stays only if one is displayed and the caller wants it kept.
    tips.tip = tips.tip && keepTip;
    tips.setButtonsVisible(tips.tip);
    // A tip left open counts as a pop-up, so the management screen takes no input until popUp is
    // cleared.
    PopUpManager::instance->popUp = tips.tip || PopUpManager::instance->alertPanel;
}

}  // namespace Tovrane

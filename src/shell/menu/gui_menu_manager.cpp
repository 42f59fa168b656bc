/*
 * Runs the main menu: it creates the windows, tracks which one is open, and leads from a chosen
 * city to the game. Data flows from saves, preferences and stored maps into members that the view
 * reads, and the changed signal announces them together. A start passes through checkMode or
 * CheckDifficultyLevel, perhaps the difficulty window, and ends in StartOnMap or the first
 * chapter's animation. These steps share LevelData and Preferences, so the way of play and the
 * city must be set before the step that reads them.
 */
#include "shell/menu/gui_menu_manager.hpp"

#include <QMetaEnum>

#include "campaign/achievement_manager.hpp"
#include "campaign/credits_manager.hpp"
#include "campaign/player_profile_manager.hpp"
#include "citymap/client/map_downloader.hpp"
#include "citymap/texture_loader.hpp"
#include "core/content/asset_bundle_manager.hpp"
#include "core/content/external_assets_manager.hpp"
#include "core/model/level_data.hpp"
#include "core/services/mobile_store.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences_edit.hpp"
#include "core/services/tip_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/analytics.hpp"
#include "engine/files.hpp"
#include "engine/input.hpp"
#include "engine/preference_store.hpp"
#include "engine/random.hpp"
#include "engine/scene.hpp"
#include "shell/console/console_manager.hpp"
#include "shell/menu/audio_manager.hpp"
#include "shell/menu/button_actions.hpp"
#include "shell/menu/saved_games.hpp"
#include "shell/menu/stored_maps.hpp"
#include "widgets/qt_text.hpp"
#include "widgets/scene_view.hpp"

namespace Tovrane {
namespace {

// Indexed by the value of a CareerModes, so the order must follow that enum.
constexpr std::array kWayNames{"UNIQUE", "DAILYROUTINE", "SINGLECITY"};
constexpr const char* kLastWayKey = "careerShort";
constexpr const char* kPackTags = " +PW +WY +OS +TR";

bool hasMap(const std::string& cityId) {
    // The id is checked first, so an unsafe one never reaches the lookup of the map file.
    return Files::isSafeId(cityId) && MapDownloader::isMapFileStored(cityId);
}

/// For the continue button. Only a game that starts counts, not a look at another way's cities.
void rememberWay() {
    if (LevelData::isCareer) Engine::prefs().setInt(kLastWayKey, static_cast<int>(LevelData::careerMode));
}

CareerModes lastWay() {
    // A stored number outside the range is pulled to its nearest end, so the cast can't produce a
    // value beyond SINGLECITY. A missing entry relies on what getInt returns and is clamped
    // likewise.
    return static_cast<CareerModes>(
        std::clamp(Engine::prefs().getInt(kLastWayKey), 0, static_cast<int>(CareerModes::SINGLECITY)));
}

}  // namespace

// The order matters. The audio manager's setup uses the settings and the credits, the menu uses
// the services made before it, and the view receives the finished menu.
void buildMenuScene() {
    Engine::Scene& scene = Engine::scene();
    scene.create<PreferencesEdit>();
    scene.create<PopUpManager>();
    scene.create<TipManager>();
    scene.create<AchievementManager>();
    scene.create<CreditsManager>();
    scene.create<AudioManager>();
    scene.create<MapDownloader>();
    auto& menu = scene.create<GUIMenuManager>();
    scene.create<SceneView>(SceneView::urlOf("Shell/MenuScene"), &menu);
}

void GUIMenuManager::InitializeSingleton() {
    Log::info("GUIMenuManager InitializeSingleton");
    Engine::Scene& scene = Engine::scene();
    // The view reads these pointers through CONSTANT properties and gets no signal for them, so
    // they are set once, here, and must not be replaced later.
    cityWindow_ = &scene.create<CityWindow>();
    freeGame_ = &scene.create<SingleGameWindow>();
    options_ = &scene.create<OptionsWindow>();
    achievements_ = &scene.create<AchievementsController>();
    titleCard_ = &scene.create<TitleCardController>();

    WendraxManager::languageLoaded.connect(*this, [this] { refresh(); });
    // The cleared data leaves the continue button's choice outdated. It is settled again before
    // refresh, which derives the button's text from it.
    ConsoleManager::dataCleared.connect(*this, [this] {
        SavedGames::createFolders();
        AudioManager::applyStoredLevels();
        setUpContinue();
        refresh();
    });
}

void GUIMenuManager::start() {
    Engine::analytics().logEvent("MENU", "STARTED", PreferencesEdit::instance->gameVersion);
    // Switches the map server in about half of the starts. It comes before the next event so that
    // the address logged is the one in use.
    if (Engine::looksRandom().value() > 0.5f) MapDownloader::instance->switchServer();
    Engine::analytics().logEvent("MAPSERV", MapServerSettings::serviceAddr);

    SavedGames::createFolders();
    setUpContinue();
    refresh();
    // The loader is optional. Where it exists, maps that arrive later refresh the menu.
    if (ExternalAssetsManager::instance) {
        ExternalAssetsManager::instance->mapsLoaded.connect(*this, [this] { refresh(); });
    }
    if (ScenarioManager::canShowUnlockedCity) startRoutine(showUnlockedCity());
    if (TipManager::lastTipId != 0) TipManager::instance->changeTipState();
    locator_.checkIsFirstRun();
}

void GUIMenuManager::update() {
    // While a pop-up or the credits lie on top, Escape must not close the window beneath them.
    const bool isCovered = PopUpManager::instance->popUp || CreditsManager::instance->canvasShown;
    if (!isCovered && Engine::input().wasPressed(Engine::Key::Escape)) closeAll();
}

void GUIMenuManager::refresh() {
    freeGame_->GetCities();
    options_->init();
    // The tiles are rebuilt here just while they are on show, since show rebuilds them whenever
    // the window opens.
    if (window_ == Window::Career) cityWindow_->CheckMode();
    hasNewContent_ = SavedGames::hasUndiscoveredContent();
    hasSocialPage_ = MobileStore::hasSocialPage();
    hasBrastowPage_ = MobileStore::hasBrastowStorePage();
    version_ = toQt("DOSPELIN\nv: " + PreferencesEdit::instance->gameVersion + kPackTags);
    refreshContinue();
    // Must stay last: the changed signal it emits also announces the members set above, and
    // refreshContinue emits none.
    chooseBackdrop();
}

void GUIMenuManager::chooseBackdrop() {
    std::vector<std::string> candidates = StoredMaps::ids();
    // Put in front, the last city wins over the other stored maps. It may then be in the list
    // twice, which does no harm because just the front is used.
    if (hasMap(Preferences::lastCityID)) candidates.insert(candidates.begin(), Preferences::lastCityID);
    backdrop_ = candidates.empty()
                    ? QString()
                    : toQt(TextureLoader::getTexturePath(candidates.front(), TextureType::BCG).string());
    Q_EMIT changed();
}

void GUIMenuManager::changeStateWindow(Window window) {
    const bool wasShown = window == window_;
    Engine::analytics().logEvent(
        "MENU", "SETWINDOW", QMetaEnum::fromType<Window>().valueToKey(static_cast<int>(window)), wasShown);
    // Asking for the open window closes it: with Options open, a second request for Options leads
    // to None.
    show(wasShown ? Window::None : window);
}

void GUIMenuManager::closeAll() {
    // Closes by asking for the window that is already open. The test avoids logging an event when
    // there is none.
    if (window_ != Window::None) changeStateWindow(window_);
    achievements_->closeWindow();
}

// Switches without the toggle and the event of changeStateWindow. Changed slider levels are stored
// on every switch, whichever window was open.
void GUIMenuManager::show(Window window) {
    options_->storeLevels();
    options_->showLanguageList(false);
    window_ = window;
    if (window == Window::None) refreshContinue();
    if (window == Window::Career) cityWindow_->CheckMode();
    if (window == Window::FreeGame) freeGame_->preview({});
    if (window == Window::Options) options_->init();
    Q_EMIT changed();
}

void GUIMenuManager::setCareerMode(int mode) {
    // The checked access throws for a mode outside the table, before any shared state has changed.
    Engine::analytics().logEvent("MENU", "CAREER", kWayNames.at(static_cast<std::size_t>(mode)));
    LevelData::isCareer = true;
    LevelData::careerMode = static_cast<CareerModes>(mode);
    show(Window::Career);
}

void GUIMenuManager::openSocialPage() {
    MobileStore::goToSocialPage();
}

void GUIMenuManager::openBrastowPage() {
    MobileStore::goToBrastowStorePage();
}

void GUIMenuManager::quitGame() {
    ButtonActions::QuitGame();
}

void GUIMenuManager::setUpContinue() {
    // Without a save to continue, the button stands for the tutorial even if the tutorial is
    // switched off. It then uses the current city, as a career game; otherwise it uses the last
    // city and its stored kind of game.
    continued_.isTutorial = Preferences::showTutorial || !SavedGames::anyToContinue();
    continued_.cityId = continued_.isTutorial ? Preferences::cityID : Preferences::lastCityID;
    continued_.isCareer = continued_.isTutorial || Preferences::isCareerMode;
    LevelData::careerMode = lastWay();
    LevelData::isCareer = continued_.isCareer;
}

void GUIMenuManager::refreshContinue() {
    // Not the same test as isTutorial: with the tutorial off and no save, the text is that of the
    // tutorial but the button can't be used.
    canContinue_ = Preferences::showTutorial || SavedGames::anyToContinue();
    continueText_ = localized(continued_.isTutorial ? "Menu.button.startTutorial" : "Menu.button.continue");
}

void GUIMenuManager::GetLanguages() {
    addLangButtons("en-US");
    addLangButtons("pl-PL");
}

void GUIMenuManager::addLangButtons(const std::string& lang) {
    // The key is the number of entries so far, so the first two get 0 and 1. Nothing is cleared,
    // and a repeated call appends further entries.
    languagePanel_.setRows(languagePanel_.rows() +
                           KeyedListModel::Rows{{{"key", languagePanel_.count()}, {"name", toQt(lang)}}});
}

std::shared_ptr<Scenario> GUIMenuManager::campaignEntry(const std::string& cityId) {
    const Campaign& campaign = PlayerProfileManager::profile().campaign;
    const int index = campaign.indexOf(cityId);
    // The pointer is shared with the profile, so a change made through it is a change to the
    // campaign.
    return index < 0 ? nullptr : campaign.levelList[static_cast<std::size_t>(index)];
}

void GUIMenuManager::continueGame() {
    // Other windows may have changed the flag since the menu opened, so the settled choice is put
    // back before checkMode reads it.
    LevelData::isCareer = continued_.isCareer;
    Log::guarded([this] { checkMode(continued_.cityId); });
}

void GUIMenuManager::checkMode(const std::string& cityId) {
    if (LevelData::isCareer) {
        Preferences::currentScenario = campaignEntry(cityId);
        // Looking at another way's cities changes careerMode, so the way of the last started game
        // is restored here.
        LevelData::careerMode = lastWay();
    }
    if (!hasMap(cityId)) {
        PopUpManager::instance->displayPopUp(WendraxManager::Get("popup.message.no_map"));
        return;
    }
    if (StoredMaps::offerUpdateIfOutdated(cityId)) return;

    if (!LevelData::isCareer) {
        CheckDifficultyLevel(SavePaths::freeGame(cityId));
    } else if (LevelData::careerMode != CareerModes::SINGLECITY) {
        CheckDifficultyLevel(SavedGames::campaignSave(LevelData::careerMode, cityId));
    } else {
        // This branch skips CheckDifficultyLevel, which sets the current city for the other two.
        Preferences::cityID = cityId;
        StartOnMap();
    }
}

void GUIMenuManager::CheckDifficultyLevel(const std::filesystem::path& path) {
    // The file name without its extension is the city's id: a path ending in "Berlin.xml" makes
    // "Berlin" the current city.
    Preferences::cityID = path.stem();
    // Text that is no number converts to 0, so an unreadable difficulty leads to the window, just
    // as a missing save does.
    if (Files::exists(path) && toQt(PlayerProfileManager::getFromXML(path, "difficulty")).toFloat() > 0) {
        StartOnMap();
    } else {
        changeStateWindow(Window::Difficulty);
    }
}

void GUIMenuManager::setDifficulty(int level) {
    Preferences::difficulty = static_cast<float>(level);
    difficulty_ = level;
    Q_EMIT changed();
    Log::info("Difficulty Level: {}", level);

    const std::string& city = Preferences::cityID;
    // A single-city run resumes on the map only if both its last save and its checkpoint exist.
    // With just one of them it opens with the first chapter.
    const bool opensFirstChapter = LevelData::isCareer && LevelData::careerMode == CareerModes::SINGLECITY &&
                                   !(Files::exists(SavePaths::oneCityLastSave(city)) &&
                                     Files::exists(SavePaths::oneCityCheckpoint(city)));
    if (opensFirstChapter) {
        // This path doesn't pass through StartOnMap, so the way has to be remembered here.
        rememberWay();
        CreditsManager::instance->LoadChapterAnimation(1, true);
    } else {
        StartOnMap();
    }
}

void GUIMenuManager::StartOnMap() {
    rememberWay();
    startRoutine(TipManager::instance->levelLoadCoroutine());
}

void GUIMenuManager::StartOnMap(const std::string& cityId) {
    Preferences::cityID = cityId;
    Log::info("Starting on: {}", cityId);
    StartOnMap();
}

Routine GUIMenuManager::showUnlockedCity() {
    const Campaign& campaign = PlayerProfileManager::profile().campaign;
    // The city after the last one played: index 3 gives page 4. A last city outside the campaign
    // has index -1 and gives page 0, the first city.
    const int page = campaign.indexOf(Preferences::lastCityID) + 1;
    // Cleared before the early return, so a finished campaign doesn't bring the routine back at
    // the next start.
    ScenarioManager::canShowUnlockedCity = false;
    if (page >= std::ssize(campaign.levelList)) co_return;

    // The copy lives as long as the routine does, so the id and name stay valid while it waits for
    // the download.
    const Scenario city = *campaign.levelList[static_cast<std::size_t>(page)];
    if (!hasMap(city.cityId)) {
        MapDownloader::instance->downloadCity(city.cityId, city.cityName);
        while (MapDownloader::instance->isRunning) co_await Engine::nextFrame();
    }
    // Closing comes first, then show, whose CheckMode sets the page count and may return to page
    // 0. SetPage must therefore follow.
    closeAll();
    show(Window::Career);
    cityWindow_->pages()->SetPage(page);
}

void GUIMenuManager::addStoredCity(const std::string& cityName, const std::string& id) {
    freeGame_->addCityButton(cityName, id);
    // The new map may be the first one stored, which gives the menu its backdrop.
    chooseBackdrop();
}

// The id isn't needed, because the whole list is rebuilt.
void GUIMenuManager::refreshCampaignCity(const std::string& /*id*/) {
    if (window_ == Window::Career) cityWindow_->CheckMode();
}

void GUIMenuManager::previewStoredCity(const std::string& id) {
    freeGame_->preview(toQt(id));
}

void GUIMenuManager::tickSearchTowns() {
    freeGame_->setSearchTowns(true);
}

void GUIMenuManager::openFreeGameWindow() {
    closeAll();
    show(Window::FreeGame);
}

bool GUIMenuManager::closeUnfinishedCareerWindow() {
    // The single-city runs are only some of the campaign's cities.
    const int shown = cityWindow_->cities()->count();
    // A full list stays open. With 3 of 12 cities shown, the window is closed and the caller gets
    // true.
    if (window_ != Window::Career ||
        shown == std::ssize(PlayerProfileManager::profile().campaign.levelList)) {
        return false;
    }
    changeStateWindow(Window::Career);
    return true;
}

bool GUIMenuManager::isContentLoaded() const {
    // Without a loader there is nothing to wait for.
    if (!ExternalAssetsManager::instance) return true;
    return AssetBundleManager::instance->isLoaded() && !ExternalAssetsManager::instance->IsOnLoad();
}

}  // namespace Tovrane

/*
 * Builds the carousel's tiles from the profile's campaign, the saves and the stored maps, and acts
 * on the player's choice of a city. CheckMode is the one place that rebuilds the tiles, so
 * deleting a save, toggling a lock or hearing of a changed lock ends there. A chosen city passes
 * through checks for its files, its map's age and its lock before the menu takes over. The way of
 * play is read from LevelData at each step, so it must be set before the tiles are built.
 */
#include "shell/menu/city_window.hpp"

#include <QRegularExpression>
#include <algorithm>

#include "campaign/player_profile_manager.hpp"
#include "citymap/client/map_downloader.hpp"
#include "citymap/texture_loader.hpp"
#include "core/model/level_data.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/clock.hpp"
#include "shell/menu/gui_menu_manager.hpp"
#include "shell/menu/saved_games.hpp"
#include "shell/menu/stored_maps.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane {
namespace {

bool isSingleCity() {
    return LevelData::careerMode == CareerModes::SINGLECITY;
}

/// The profile stores "NewYork".
QString displayName(const Scenario& city) {
    // Matches the empty spot between a small and a capital letter, so no letter is lost: "NewYork"
    // becomes "New York", while a run of capitals stays whole.
    static const QRegularExpression wordBoundary("(?<=[a-z])(?=[A-Z])");
    return toQt(city.cityName).replace(wordBoundary, " ");
}

QString description(const std::string& cityId) {
    QString city = localized("career.citydesc." + cityId);
    if (isSingleCity()) return city;
    // The story way shares one closing text among its cities. The remaining way has one for each
    // city.
    const bool isStory = LevelData::careerMode == CareerModes::UNIQUE;
    return city + "\n\n" +
           localized(isStory ? "career.citydesc.short" : "career.citydesc.reputation." + cityId);
}

}  // namespace

void CityWindow::CheckMode() {
    const Campaign& campaign = PlayerProfileManager::profile().campaign;
    KeyedListModel::Rows tiles;
    for (const auto& city : campaign.levelList) {
        // Single-city runs list just the cities named in citiesInSCR; the other ways list the
        // whole campaign.
        if (!isSingleCity() || std::ranges::count(campaign.citiesInSCR, city->cityId) > 0) {
            tiles.append(tileOf(*city));
        }
    }
    cities_.setRows(tiles);
    pages_.setPageCount(cities_.count());

    // way_ still holds the way of the previous call, so this must come before it is overwritten.
    // The two kinds of list can differ in length, so a page kept from one might not exist in the
    // other.
    const bool wasSingleCity = static_cast<CareerModes>(way_) == CareerModes::SINGLECITY;
    if (wasSingleCity != isSingleCity()) pages_.SetPage(0);
    way_ = static_cast<int>(LevelData::careerMode);
    offersUnlock_ = Preferences::showDebugger && !isSingleCity();
    Q_EMIT changed();
}

KeyedListModel::Row CityWindow::tileOf(const Scenario& city) {
    const std::string& id = city.cityId;
    const bool saved = SavedGames::exists(LevelData::careerMode, id);
    // Missing files win over a save: a city with a save but without its files offers the download,
    // not "continue".
    const char* const action = !MapDownloader::isAllCityFilesStored(id) ? "FreeGame.Button.Download"
                               : saved                                  ? "Menu.button.continue"
                                                                        : "FreeGame.Button.Start";
    return {{"key", toQt(id)},
            {"name", displayName(city) + (SavedGames::isUndiscovered(id) ? "*" : "")},
            {"description", description(id)},
            {"picture", toQt(TextureLoader::getTexturePath(id, TextureType::BCGsmall).string())},
            {"credit", toQt(StoredMaps::mapCredit(id))},
            {"caption", localized(action)},
            {"locked", city.locked && !isSingleCity()},
            {"saved", saved}};
}

void CityWindow::onCreate() {
    // A lock changed from elsewhere, the console for one, shows on a tile that is already out.
    Scenario::lockChanged().connect(*this, [this](const Scenario& city) {
        // A city without a tile changes nothing on show, so the rebuild is skipped.
        if (cities_.indexOf(toQt(city.cityId)) >= 0) CheckMode();
    });
}

int CityWindow::CurrentScreen() const {
    // The whole strip: one page width for each city.
    const auto containerPoz = static_cast<int>(pages_.pageWidth() * static_cast<float>(pages_.pageCount()));
    return pages_.CurrentScreen(containerPoz);
}

void CityWindow::update() {
    pages_.glide(Engine::clock().deltaTime);
}

void CityWindow::chooseCity(const QString& cityId) {
    pages_.lerpToPage(cities_.indexOf(cityId));
    Log::guarded([&] { play(cityId.toStdString()); });
}

// The order of the checks decides what the player sees. A locked city whose files are missing is
// still downloaded, and the lock is reported once the files are there and no update is offered.
void CityWindow::play(const std::string& cityId) {
    const std::shared_ptr<Scenario> city = GUIMenuManager::campaignEntry(cityId);
    if (!city) return;
    if (!MapDownloader::isAllCityFilesStored(cityId)) {
        MapDownloader::instance->downloadCity(cityId, displayName(*city).toStdString());
        return;
    }
    if (StoredMaps::offerUpdateIfOutdated(cityId)) return;
    if (city->locked && !isSingleCity()) {
        PopUpManager::instance->displayPopUp(WendraxManager::Get("popup.message.locked_city"));
        return;
    }

    GUIMenuManager& menu = *GUIMenuManager::instance;
    LevelData::isCareer = true;
    Preferences::cityID = cityId;
    // Outside single-city runs the save's path decides whether the difficulty must be asked for,
    // and the scenario is recorded first. A single-city run goes by the existence of its save
    // alone.
    if (!isSingleCity()) {
        Preferences::currentScenario = city;
        menu.CheckDifficultyLevel(SavedGames::campaignSave(LevelData::careerMode, cityId));
    } else if (SavedGames::exists(CareerModes::SINGLECITY, cityId)) {
        menu.StartOnMap();
    } else {
        menu.changeStateWindow(GUIMenuManager::Window::Difficulty);
    }
}

void CityWindow::reset(const QString& cityId) {
    // The way of play is captured now, so the answer deletes the save that the question was about
    // even if the mode has changed since.
    const auto deleteSave = [this, way = LevelData::careerMode, id = cityId.toStdString()] {
        SavedGames::remove(way, id);
        PopUpManager::instance->displayPopUp(WendraxManager::Get("popup.message.saveDeleted"));
        CheckMode();
    };
    PopUpManager::instance->displayPopUp(WendraxManager::Get("popup.message.resetSave"), deleteSave,
                                         Action([] {}));
}

void CityWindow::unlock(const QString& cityId) {
    const std::shared_ptr<Scenario> city = GUIMenuManager::campaignEntry(cityId.toStdString());
    if (!city || isSingleCity()) return;
    // The entry is shared with the profile's campaign, so this changes the profile itself, and the
    // Save below keeps it.
    city->locked = !city->locked;
    Log::info("{} is {}", city->cityName, city->locked ? "locked" : "unlocked");
    PlayerProfileManager::profile().Save();
    CheckMode();
}

}  // namespace Tovrane

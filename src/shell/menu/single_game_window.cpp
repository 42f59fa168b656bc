/*
 * Drives the free-game window: it fills the list of stored cities from the files on disk, keeps
 * the preview in step with that list, and starts, deletes or looks for cities. What changes the
 * list ends in preview(), which derives all the preview fields from one id and emits the signal
 * that QML listens to. Searches and server offers run as routines, and their outcome reaches the
 * player through pop-ups and the map downloader.
 */
#include "shell/menu/single_game_window.hpp"

#include <QRegularExpression>
#include <algorithm>

#include "citymap/client/map_downloader.hpp"
#include "citymap/client/server_answers.hpp"
#include "citymap/texture_loader.hpp"
#include "core/model/game_content.hpp"
#include "core/model/level_data.hpp"
#include "core/model/save_paths.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/tip_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/analytics.hpp"
#include "engine/files.hpp"
#include "engine/preference_store.hpp"
#include "engine/timed_request.hpp"
#include "shell/menu/gui_menu_manager.hpp"
#include "shell/menu/stored_maps.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane {
namespace {

constexpr float kAnswerSeconds = 10;

constexpr std::string_view kShowDebuggerCode = "panelvisorup";
constexpr std::string_view kHideDebuggerCode = "quietconsole";

/// Shows or hides the debug aids if the text is one of the two access codes, and says whether it was. Letter
/// case counts.
bool checkDebuggerCode(const std::string& code) {
    const bool show = code == kShowDebuggerCode;
    // Any other text is left to the caller, which goes on to treat it as a city name.
    if (!show && code != kHideDebuggerCode) return false;
    // The exchange sets the new value and yields the old one, so the preference is written only
    // when the state really changes.
    if (std::exchange(Preferences::showDebugger, show) != show)
        Engine::prefs().setSwitch("showDebugger", show);
    return true;
}

}  // namespace

void SingleGameWindow::GetCities() {
    KeyedListModel::Rows rows;
    for (const std::string& id : StoredMaps::ids()) {
        // A city without a localized name is listed under its id.
        rows.append({{"key", toQt(id)}, {"name", toQt(GameContent::getLocalizedName(id).value_or(id))}});
    }
    // The sort follows the player's locale, and cities of equal name keep the order in which they
    // were found.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a["name"].toString().localeAwareCompare(b["name"].toString()) < 0;
    });
    cities_.setRows(rows);
    // Previewing the same id again refreshes its name and picture, or clears the preview if the
    // city has left the list.
    preview(previewId_);
}

void SingleGameWindow::addCityButton(const std::string& cityName, const std::string& cityId) {
    KeyedListModel::Rows rows = cities_.rows();
    // The old row goes first so that a city downloaded again is not listed twice: adding C to A,
    // B, C gives C, A, B. That order lasts until GetCities() sorts the list again.
    if (const int listed = cities_.indexOf(toQt(cityId)); listed >= 0) rows.removeAt(listed);
    rows.prepend({{"key", toQt(cityId)}, {"name", toQt(cityName)}});
    cities_.setRows(rows);
    preview(toQt(cityId));
}

QString SingleGameWindow::nameOf(const QString& cityId) const {
    // For an unlisted city the index is negative, and value() then yields an empty row and so an
    // empty name instead of failing.
    return cities_.rows().value(cities_.indexOf(cityId)).value("name").toString();
}

void SingleGameWindow::preview(const QString& cityId) {
    const bool listed = cities_.indexOf(cityId) >= 0;
    const std::string id = cityId.toStdString();
    previewName_ = nameOf(cityId);
    previewPicture_ = listed ? toQt(TextureLoader::getTexturePath(id, TextureType::BCGsmall).string()) : "";
    previewCredit_ = listed ? toQt(StoredMaps::mapCredit(id)) : "";
    // This is written last because GetCities() passes previewId_ itself as the argument; clearing
    // it earlier would also change cityId while it is still being read.
    previewId_ = listed ? cityId : "";
    Q_EMIT changed();
}

void SingleGameWindow::chooseCity(const QString& cityId) {
    if (cityId != previewId_) return preview(cityId);
    Log::guarded([id = cityId.toStdString()] {
        // An outdated map ends the start here, before any shared game state is touched; the player
        // has been offered the update instead.
        if (StoredMaps::offerUpdateIfOutdated(id)) return;
        // The scenario and the career flag outlive this window, so what an earlier game left in
        // them is reset before the difficulty check goes on with the free game's path.
        Preferences::currentScenario = nullptr;
        LevelData::isCareer = false;
        GUIMenuManager::instance->CheckDifficultyLevel(SavePaths::freeGame(id));
    });
}

void SingleGameWindow::confirmDelete(const QString& cityId) {
    PopUpManager::instance->displayPopUp(
        WendraxManager::Get("popup.message.remove", nameOf(cityId).toStdString()),
        [this, cityId] { deleteCity(cityId); }, Action([] {}));
}

void SingleGameWindow::deleteCity(const QString& cityId) {
    // The files go first because GetCities() rebuilds the list from the disk. If a deletion
    // throws, the list and the preview stay as they were.
    StoredMaps::deleteMapFiles(cityId.toStdString());
    previewId_.clear();
    GetCities();
    GUIMenuManager::instance->chooseBackdrop();
}

bool SingleGameWindow::isDemoCityMapExist(const std::string& id) {
    // The id is checked before it becomes part of a path.
    return Files::isSafeId(id) && Files::exists(TextureLoader::getTexturePath(id, TextureType::BCG)) &&
           Files::exists(TextureLoader::getTexturePath(id, TextureType::BCGbig));
}

bool SingleGameWindow::searchTowns() const {
    return Preferences::searchTowns;
}

void SingleGameWindow::setSearchTowns(bool value) {
    // searchTowns() reads the value in memory, and the preference keeps it for later runs, so both
    // are set.
    Preferences::searchTowns = value;
    Engine::prefs().setSwitch("searchTowns", value);
    Q_EMIT changed();
}

QString SingleGameWindow::filterCityName(QString cityName) {
    // Being static, the expression is built only once. "São Paulo, (BR)!" becomes "São Paulo BR".
    static const QRegularExpression unwanted(R"([^\p{L}\p{M}\p{N}_ -])");
    return cityName.remove(unwanted);
}

void SingleGameWindow::findCity(const QString& typed) {
    const std::string name = filterCityName(typed).toStdString();
    // An access code ends here, so it is neither logged nor searched for.
    if (checkDebuggerCode(name)) return;
    Engine::analytics().logEvent("MENU", "FINDMAP", typed.toStdString());
    // Text such as "?!" is not empty when typed but is once filtered, and it gets the same message
    // as an empty field.
    if (name.empty()) {
        PopUpManager::instance->displayPopUp(WendraxManager::Get("popup.message.no_cityname"));
    } else {
        startRoutine(MapDownloader::instance->checkTranslator(name));
    }
}

void SingleGameWindow::offerCityOfTheDay() {
    startRoutine(getExplicitCity(MapServerSettings::serviceAddr + "/cotd", "popup.message.cotd"));
}

void SingleGameWindow::offerRandomCity() {
    startRoutine(getExplicitCity(MapServerSettings::serviceAddr + "/randcity", "popup.message.randomCity"));
}

// The strings are taken by value because the routine's frame must keep them while it is suspended;
// references to the callers' temporaries would dangle.
Routine SingleGameWindow::getExplicitCity(std::string url, std::string popMessage) {
    TipManager::instance->displayLoaderWithTip(WendraxManager::Get("popup.loader.please_wait"), false, false);
    Engine::TimedRequest request(url, kAnswerSeconds);
    co_await request.finish();
    // The loader is removed before the answer is looked at, so each way out below leaves the
    // screen free.
    MapDownloader::instance->turnOffLoader();

    if (!request.error().empty()) {
        Log::warning("server error? : {}", request.error());
        PopUpManager::instance->displayPopUp(WendraxManager::Get("popup.message.no_connection"));
        co_return;
    }
    const std::optional<CityHeaderData> city = getCityInfo(request.body(), popMessage);
    // The id comes from the server and is to name files, so an unsuitable one ends the offer.
    if (!city || !Files::isSafeId(city->id)) co_return;
    // The id and the name are copied because city dies with this routine, while the pop-up is
    // still waiting for an answer.
    const Action download = [id = city->id, name = city->name] {
        MapDownloader::instance->startRoutine(MapDownloader::instance->checkMaps(id, name));
    };
    const Action decline = [] {};
    PopUpManager::instance->displayPopUp(city->message, download, decline);
}

}  // namespace Tovrane

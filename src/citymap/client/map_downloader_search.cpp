/*
 * Searches for a city by name and shows what came back. checkTranslator() prefers a ready answer
 * file from a host and otherwise asks the server; parseXML() reads the answer and
 * showSearchOutcome() turns it into a download, a list or a message. Buttons in a list lead back
 * to checkTranslator() for a suggestion, or on to checkMaps() for a city. The overlay raised at
 * the start is taken down once the outcome is known, except for a single match, where checkMaps()
 * takes it over.
 */
#include <chrono>

#include "citymap/client/city_menu.hpp"
#include "citymap/client/map_downloader.hpp"
#include "citymap/client/server_answers.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/analytics.hpp"
#include "engine/preference_store.hpp"
#include "engine/text.hpp"
#include "engine/timed_request.hpp"

namespace Tovrane {
namespace {

constexpr int kCdnProbe = 2000;      // milliseconds
constexpr int kStorageProbe = 5000;  // milliseconds
constexpr float kAnswerTime = 5;     // seconds

/// Cities of one name differ by their population and area.
std::string labelOf(const CityHeaderData& city, std::string label) {
    if (city.population != 0) label += fmt::format(", population: {}", city.population);
    // Country and region are shown only as a pair; with either missing, is_in stands in.
    // Population 5000, Country "A" and region "B" give "Name, population: 5000, A, B". Country is
    // the field that addTag() fills.
    if (!city.Country.empty() && !city.region.empty()) {
        label += fmt::format(", {}, {}", city.Country, city.region);
    } else if (!city.is_in.empty()) {
        label += ", " + city.is_in;
    }
    return label;
}

/// An entry without an id is a suggestion, which is searched for in its turn.
void addDetectedCityButt(const std::string& id, const std::string& cityname, std::string label) {
    // The button keeps copies of the id and the name, since it is pressed after the answer they
    // came from has gone.
    PopUpManager::instance->citiesContainer.push_back(
        {.label = std::move(label), .choose = [id, cityname] {
             MapDownloader& downloader = *MapDownloader::instance;
             downloader.startRoutine(id.empty() ? downloader.checkTranslator(cityname)
                                                : downloader.checkMaps(id, cityname));
         }});
}

}  // namespace

Routine MapDownloader::checkTranslator(std::string citynameDisplay) {
    const std::string name = Text::toLower(citynameDisplay);
    if (PopUpManager::instance->citiesListView) PopUpManager::instance->hidePopUp();
    displayLoader(WendraxManager::Get("popup.loader.please_wait"));

    std::string folder = Preferences::searchTowns ? "/translatorDataTowns/" : "/translatorData/";
    std::string query = searchAddress(name);
    // For the locale "pl-PL" and the name "Lima" the file is "/translatorData/pl/lima.xml" and the
    // query gains "&lang=pl". For en-US neither gets a language part.
    if (const std::string& locale = WendraxManager::CurrentLocSet(); locale != "en-US") {
        folder += locale.substr(0, 2) + "/";
        query += "&lang=" + locale.substr(0, 2);
    }
    if (Preferences::searchTowns) query += "&towns=yes";

    Source cached;
    const ProbeLimits limits{kCdnProbe, kStorageProbe};
    co_await findFile(folder + Engine::percentEncoded(name) + ".xml", limits, cached);
    const bool asksServer = cached.host == Host::None;
    const std::string url = asksServer ? query : cached.url;
    Log::info("getting {}", url);
    Engine::TimedRequest request(url, kAnswerTime);
    co_await request.finish();

    // A server answer must begin like XML before it is parsed. A file from a host goes straight to
    // parseXML(), which calls failSearch() itself if it cannot be read.
    if (request.error().empty() &&
        (!asksServer || (request.body().size() > 1 && request.body().front() == '<'))) {
        parseXML(request.body(), citynameDisplay, url);
        co_return;
    }
    Log::warning("server error? : {}", request.error());
    // Only a failure of the server itself calls for another one; a timeout, or trouble with a
    // ready file, keeps the current server.
    if (asksServer && !request.hasTimedOut()) switchServer();
    failSearch();
}

void MapDownloader::reCheckTranslator(const std::string& cityname) {
    // The setting comes before the search, as checkTranslator() reads it to choose the folder and
    // the query. It stays on for later searches.
    Preferences::searchTowns = true;
    Engine::prefs().setSwitch("searchTowns", true);
    cityMenu().tickSearchTowns();
    startRoutine(checkTranslator(cityname));
}

void MapDownloader::parseXML(std::string_view answer, const std::string& cityname, const std::string& url) {
    Log::info("parsing xml at:{}", url);
    // The time covers reading the answer and showing it; it is logged in seconds and reported in
    // milliseconds.
    const auto start = std::chrono::steady_clock::now();
    if (const auto read = SearchAnswer::read(answer)) {
        showSearchOutcome(*read, cityname);
    } else {
        failSearch();
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    Log::warning("parseXML exec time : {:.3f}", took.count());
    Engine::analytics().logEvent("TRANSLATOR", cityname, url,
                                 std::chrono::duration_cast<std::chrono::milliseconds>(took).count());
}

void MapDownloader::showSearchOutcome(const SearchAnswer& answer, const std::string& cityname) {
    PopUpManager& popUps = *PopUpManager::instance;
    switch (answer.kind) {
    case SearchAnswer::Kind::Cities:
        if (answer.cities.size() == 1) {
            // The overlay stays for the download.
            startRoutine(checkMaps(answer.cities.front().id, cityname));
            return;
        }
        popUps.displayPopUpWithList(WendraxManager::Get("menu.singlegame.selectCity") + ":", {});
        for (const CityHeaderData& city : answer.cities)
            addDetectedCityButt(city.id, cityname, labelOf(city, cityname));
        break;
    case SearchAnswer::Kind::Suggestions:
        popUps.displayPopUpWithList(WendraxManager::Get("popup.message.whatDidYouMean"), {});
        for (const CityHeaderData& city : answer.cities) addDetectedCityButt({}, city.name, city.name);
        break;
    case SearchAnswer::Kind::NothingFound:
        // The wider search is not offered twice in a row: accepting it sets searchTowns, so a
        // second empty answer ends in the plain message.
        if (Preferences::searchTowns) {
            tell("popup.message.no_citiesFound");
        } else {
            popUps.displayPopUp(
                WendraxManager::Get("popup.message.no_citiesSearchTowns"),
                [cityname] { instance->reCheckTranslator(cityname); }, Action([] {}));
        }
        break;
    case SearchAnswer::Kind::Unplayable: tell("popup.message.unplayableCity"); break;
    case SearchAnswer::Kind::NoConnection: tell("popup.message.no_connection"); break;
    // Nothing is shown for an unlisted error code; the overlay just closes.
    case SearchAnswer::Kind::OtherError: break;
    }
    turnOffLoader();
}

void MapDownloader::failSearch() {
    tell("popup.message.no_connection");
    turnOffLoader();
}

// The label is held by shared pointer so that it lives on through the pauses. Three flashes of two
// pauses each last six times timeBreak: 3 seconds for 0.5.
Routine MapDownloader::markLabel(std::shared_ptr<MarkedLabel> label, float timeBreak) {
    constexpr int kFlashes = 3;
    for (int flash = 0; flash < kFlashes; ++flash) {
        label->animationState = "Highlighted";
        co_await Engine::seconds(timeBreak);
        label->animationState = "Normal";
        co_await Engine::seconds(timeBreak);
    }
}

}  // namespace Tovrane

/*
 * Downloads whole sets of cities one after another: those of the player's campaign, or a fixed
 * list of names. Each loop hands a city to downloadCity() and then waits frame by frame while
 * isRunning is up, because startDownload() turns away a second download while one is running.
 * Campaign cities come with their ids, whereas listed names go in with kUnknownId and are looked
 * up by download().
 */
#include "campaign/player_profile_manager.hpp"
#include "citymap/client/map_downloader.hpp"
#include "core/services/preferences.hpp"
#include "core/services/tip_manager.hpp"

namespace Tovrane {
namespace {

// Put into Preferences::cityID when that is empty; this alone starts no download.
constexpr const char* kFallbackCityId = "61785451";

// These names are sent to the search as they stand, in the order of downloading.
constexpr std::array kPolishCities{"Warsaw",           "Krakow",        "Łódź",      "Wrocław",
                                   "Poznań",           "Gdańsk",        "Szczecin",  "Bydgoszcz",
                                   "Lublin",           "Katowice",      "Białystok", "Gdynia",
                                   "Częstochowa",      "Radom",         "Sosnowiec", "Toruń",
                                   "Kielce",           "Rzeszów",       "Gliwice",   "Zabrze",
                                   "Olsztyn",          "Bielsko-Biała", "Bytom",     "Ruda Śląska",
                                   "Rybnik",           "Zielona Góra",  "Tychy",     "Gorzów Wielkopolski",
                                   "Dąbrowa Górnicza", "Elbląg",        "Płock",     "Opole"};

// The name is all that picks the city here: where the server knows several, lookUpId() takes the
// first.
constexpr std::array kLargeCities{"San Francisco",
                                  "San Antonio",
                                  "Kabul",
                                  "Buenos Aires",
                                  "Dhaka",
                                  "São Paulo",
                                  "Rio de Janeiro",
                                  "Santiago",
                                  "Bogota",
                                  "Kinshasa",
                                  "Cairo",
                                  "Alexandria",
                                  "Giza",
                                  "Addis Ababa",
                                  "Berlin",
                                  "Delhi",
                                  "Mumbai",
                                  "Bengaluru",
                                  "Hyderabad",
                                  "Ahmedabad",
                                  "Chennai",
                                  "Kolkata",
                                  "Surat",
                                  "Pune",
                                  "Jaipur",
                                  "Jakarta",
                                  "Tehran",
                                  "Baghdad",
                                  "Abidjan",
                                  "Nairobi",
                                  "Mexico",
                                  "Casablanca",
                                  "Yangon",
                                  "Pyongyang",
                                  "Karachi",
                                  "Lahore",
                                  "Faisalabad",
                                  "Rawalpindi",
                                  "Hyderabad",
                                  "Peshawar",
                                  "Lima",
                                  "Moscow",
                                  "Saint Petersburg",
                                  "Riyadh",
                                  "Jeddah",
                                  "Singapore",
                                  "Johannesburg",
                                  "Cape Town",
                                  "Durban",
                                  "Seoul",
                                  "Busan",
                                  "Madrid",
                                  "Dar es Salaam",
                                  "Bangkok",
                                  "Istanbul",
                                  "Ankara",
                                  "London",
                                  "New York",
                                  "Los Angeles",
                                  "Hanoi"};

}  // namespace

Routine MapDownloader::downloadContent(Action onEnd) {
    if (Preferences::cityID.empty()) Preferences::cityID = kFallbackCityId;
    // A copy: the profile may be replaced while a city downloads.
    const PlayerProfile::Cities cities = PlayerProfileManager::profile().campaign.levelList;
    for (const auto& city : cities) {
        // Only the map file is asked about, which download() writes last, after the pictures.
        if (isMapFileStored(city->cityId)) continue;
        downloadingCampaign = true;
        // startDownload() raises isRunning before this call returns, so the loop below cannot run
        // past a download that has just begun.
        downloadCity(city->cityId, city->cityName);
        while (isRunning) co_await Engine::nextFrame();
    }
    // The flag goes up only when a city was missing. With three cities of which one is stored, two
    // are handed over, exchange() returns true and the buttons come back; with all three stored
    // they are left alone.
    if (std::exchange(downloadingCampaign, false)) TipManager::instance->setButtonsVisible(true);
    // Also called when nothing was missing; how the downloads went is not passed on.
    if (onEnd) onEnd();
}

Routine MapDownloader::downloadContentPL() {
    return downloadByName(kPolishCities);
}

Routine MapDownloader::downloadContentBIG() {
    return downloadByName(kLargeCities);
}

// The span does not own the names, so they must outlive the routine, as the constant arrays above
// do.
Routine MapDownloader::downloadByName(std::span<const char* const> names) {
    for (const char* name : names) {
        // With this id download() first asks the server for the real one. A city already stored,
        // or not found, lowers isRunning without a message and the next name follows.
        downloadCity(std::string(kUnknownId), name);
        while (isRunning) co_await Engine::nextFrame();
    }
}

}  // namespace Tovrane

/*
 * Finds out which city the player is in and offers to download it. `checkIsFirstRun` starts a
 * chain of routines that waits for the menu, chooses a request address, asks the server within a
 * time limit and passes the answer to `offer`. A failure on the way is at most logged, so the
 * player is not bothered by it. The static flag is cleared only at the end of the chain.
 */
#include "citymap/client/city_locator.hpp"

#include "citymap/client/city_menu.hpp"
#include "citymap/client/map_downloader.hpp"
#include "citymap/client/server_answers.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/tip_manager.hpp"
#include "engine/analytics.hpp"
#include "engine/clock.hpp"
#include "engine/files.hpp"
#include "engine/location.hpp"
#include "engine/timed_request.hpp"

namespace Tovrane {
namespace {

// Seconds.
constexpr double kLongestWaitForScreen = 600;
constexpr double kLongestWaitForPosition = 3;
constexpr float kAnswerTime = 3;

constexpr std::string_view kOfferText = "popup.message.determinedCity";
constexpr std::string_view kLocationService = "LocationService";

/// The service tells no more than whether it has a position yet.
std::string_view statusOf(Engine::LocationPort& location) {
    return location.lastPosition() ? "Running" : "Stopped";
}

}  // namespace

void CityLocator::checkIsFirstRun() {
    if (isFirstRunNotificationsEnabled) startRoutine(firstRunNotifications());
}

// If the routine is stopped before its last line, the flag stays set and the next menu tries
// again. Without a network the search is skipped, but the flag is still cleared once popup and tip
// are gone.
Routine CityLocator::firstRunNotifications() {
    while (!cityMenu().isContentLoaded()) co_await Engine::nextFrame();
    if (Engine::web().isReachable(MapServerSettings::serviceAddr)) co_await getLocalizedCity();
    while (PopUpManager::instance->popUp || TipManager::instance->tip) co_await Engine::nextFrame();
    isFirstRunNotificationsEnabled = false;
}

Routine CityLocator::getLocalizedCity() {
    // Ten minutes from now. A tip that stays open longer costs the player the offer for this run.
    const double giveUp = Engine::clock().now + kLongestWaitForScreen;
    while (TipManager::instance->tip || !cityMenu().isContentLoaded()) {
        if (Engine::clock().now >= giveUp) {
            Log::info("Get Localized City problem?");
            co_return;
        }
        co_await Engine::nextFrame();
    }

    std::string address;
    // The result comes back through a reference to a local, which stays alive in this suspended
    // routine while the other one runs.
    co_await chooseRequest(address);
    Log::info("checking ip service... {}", address);
    Engine::TimedRequest request(address, kAnswerTime);
    co_await request.finish();
    if (request.hasTimedOut()) {
        Log::warning("ip check timeout: {}", request.error());
        co_return;
    }
    Log::info("checking ip service done");
    if (request.error().empty()) {
        offer(request.body());
    } else {
        Log::warning("server error? : {}", request.error());
    }
}

Routine CityLocator::chooseRequest(std::string& address) {
    // Set first, so that each way out below leaves a usable address: the lookup by network address
    // is the fallback.
    address = MapServerSettings::serviceAddr + "/ip2";
    // Held until the routine ends, so it spans the whole wait for a position.
    const Engine::LocationSession session;
    Engine::LocationPort& location = Engine::location();
    if (!location.isEnabledByUser()) {
        Log::info("Mobile device location unreachable, error: ->{} ->{} ->{}", kLocationService, "False",
                  statusOf(location));
        co_return;
    }
    const double giveUp = Engine::clock().now + kLongestWaitForPosition;
    while (!location.lastPosition() && Engine::clock().now < giveUp) co_await Engine::nextFrame();
    if (const auto position = location.lastPosition()) {
        // A float is precise enough here: near 52 degrees its steps are about 0.000004 degrees,
        // less than half a metre of latitude.
        const auto latitude = static_cast<float>(position->latitude);
        const auto longitude = static_cast<float>(position->longitude);
        address =
            fmt::format("{}/locate?lat={}&lon={}", MapDownloader::instance->locateAddr, latitude, longitude);
        Log::info("Mobile device location: latitude={}; longitude={} <-> Location status: {}", latitude,
                  longitude, statusOf(location));
    }
}

void CityLocator::offer(std::string_view answer) {
    const std::optional<CityHeaderData> city = getCityInfo(answer, kOfferText);
    if (!city) return;
    // Logged before the checks below, so cities that are already stored are counted too.
    Engine::analytics().logEvent("MENU", "IPCITY", city->name);
    // The id needs its own check, because `isMapFileStored` answers false for an unsafe id, which
    // would otherwise pass for a city not yet downloaded.
    if (!Files::isSafeId(city->id) || city->name.empty() || MapDownloader::isMapFileStored(city->id)) return;
    PopUpManager::instance->displayPopUp(
        PopUpManager::replaceValues(kOfferText, city->name),
        [id = city->id, name = city->name] { downloadLocalizedCity(id, name); }, Action([] {}));
}

void CityLocator::downloadLocalizedCity(const std::string& id, const std::string& name) {
    cityMenu().openFreeGameWindow();
    MapDownloader::instance->downloadCity(id, name);
}

}  // namespace Tovrane

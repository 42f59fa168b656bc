/*
 * Holds the groundwork of the map client: the server addresses, the checks for stored files, the
 * search for a host that has a file, and the overlay around a download. `InitializeSingleton` has
 * to run first, because `switchServer` and `findFile` use the addresses it fills in.
 * `displayLoader` puts the overlay up and `turnOffLoader` takes it down, both guided by
 * `isRunning`; `abortDownload` stops the routines and then cleans up after them.
 */
#include "citymap/client/map_downloader.hpp"

#include "citymap/client/city_menu.hpp"
#include "citymap/map_files.hpp"
#include "core/services/game_orientation.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/tip_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/clock.hpp"
#include "engine/files.hpp"
#include "engine/preference_store.hpp"
#include "engine/timed_request.hpp"

namespace Tovrane {
namespace {

constexpr float kMillisecond = 0.001f;
constexpr const char* kStoragePath = "/dospelinmaps/";
constexpr const char* kLocatePath = "/MapServer5.3";

}  // namespace

void MapDownloader::InitializeSingleton() {
    const std::string defaultHost = Engine::originOf(MapServerSettings::serviceAddrDef);
    const std::string backUpHost = Engine::originOf(MapServerSettings::serviceAddrBack);
    storageAddrDef = Engine::prefs().getString("storageAddr", defaultHost + kStoragePath);
    storageAddrBack = Engine::prefs().getString("storageAddr2", backUpHost + kStoragePath);
    storageCDNAddr = Engine::prefs().getString("storageCDNAddr", defaultHost + kStoragePath);
    locateAddr = Engine::prefs().getString("locateAddr", defaultHost + kLocatePath);
    // Starts on the default storage; from here on only `switchServer` changes it in this code.
    storageAddr = storageAddrDef;
    TipManager::instance->abortRequested.connect(*this, [this] { abortDownload(); });
}

bool MapDownloader::isMapFileStored(std::string_view id) {
    // The id is checked before it becomes part of a path.
    return Files::isSafeId(id) && Files::exists(mapFilePath(id));
}

bool MapDownloader::isAllCityFilesStored(std::string_view id) {
    // The map file is tested first, which also vouches for the id before the picture names are
    // built from it. The id "42" needs "42BCG.png", "42BCGbig.png" and "42BCGsmall.png".
    return isMapFileStored(id) && std::ranges::all_of(kPictureSuffixes, [&](std::string_view suffix) {
               return Files::exists(mapsFolder() / fmt::format("{}{}", id, suffix));
           });
}

bool MapDownloader::checkNetworkReachability() const {
    if (Engine::web().isReachable(MapServerSettings::serviceAddr)) return true;
    if (!quietDownloading) tell("popup.message.no_connection");
    return false;
}

void MapDownloader::switchServer() {
    // Any address other than the back-up counts as the default, so the first switch leads to the
    // back-up. Service and storage must change together to stay on the same server; the CDN is
    // left as it is.
    const bool onBackUp = MapServerSettings::serviceAddr == MapServerSettings::serviceAddrBack;
    MapServerSettings::serviceAddr =
        onBackUp ? MapServerSettings::serviceAddrDef : MapServerSettings::serviceAddrBack;
    storageAddr = onBackUp ? storageAddrDef : storageAddrBack;
    Log::warning("Server switched to: {}", MapServerSettings::serviceAddr);
}

// Takes `url` by value, since the routine outlives the call that starts it. A HEAD request fetches
// no file content, and the limit covers the whole exchange: 1500 for `timeOut` gives 1.5 seconds.
// Any error counts as "not there".
Routine MapDownloader::fileAtUrlExists(std::string url, int timeOut, bool& exists) {
    const double start = Engine::clock().now;
    Engine::TimedRequest probe(url, static_cast<float>(timeOut) * kMillisecond,
                               Engine::TimedRequest::Limit::Total, Engine::WebPort::Method::Head);
    co_await probe.finish();
    exists = probe.error().empty();
    if (!exists) Log::info("url {} err: {}", url, probe.error());
    Log::warning("checking url {} result: {}\nexec time : {:.2f}s", url, exists ? "True" : "False",
                 Engine::clock().now - start);
}

// Asks the CDN first and the current storage only if that fails, so limits of 1000 and 2000 can
// take 3 seconds together. When neither has the file, `source.url` still holds the last address
// tried; callers must go by `host`.
Routine MapDownloader::findFile(std::string path, ProbeLimits limits, Source& source) const {
    path = MapServerSettings::serviceVer + path;
    bool exists = false;
    source = {Host::Cdn, storageCDNAddr + path};
    co_await fileAtUrlExists(source.url, limits.cdn, exists);
    if (exists) co_return;
    source = {Host::Storage, storageAddr + path};
    co_await fileAtUrlExists(source.url, limits.storage, exists);
    if (!exists) source.host = Host::None;
}

std::string MapDownloader::searchAddress(std::string_view name) {
    // The name is encoded because a space or an "&" in it would break the query.
    return MapServerSettings::serviceAddr + "/translator?cityname=" + Engine::percentEncoded(name);
}

void MapDownloader::tell(std::string_view key) {
    PopUpManager::instance->displayPopUp(WendraxManager::Get(key));
}

long MapDownloader::millisecondsSince(double start) {
    // Rounded, because 0.001f is slightly more than a thousandth: 1.25 seconds come out just under
    // 1250, and cutting off the fraction would give 1249.
    return std::lround((Engine::clock().now - start) / kMillisecond);
}

void MapDownloader::displayLoader(const std::string& message) const {
    TipManager& overlay = *TipManager::instance;
    overlay.displayLoaderWithTip(message, false, false);
    if (Preferences::showTotd && isRunning) {
        // Called again for each new message, so a tip that is already showing is left in place.
        if (!overlay.tip) overlay.displayTip(0);
        overlay.abortButton = true;
    }
}

void MapDownloader::turnOffLoader() {
    TipManager& overlay = *TipManager::instance;
    overlay.loader = false;
    overlay.abortButton = false;
    // Reads and clears the flag in one step, so a second call does not show the buttons again.
    // During a campaign they stay as they are, since the next city follows.
    if (std::exchange(isRunning, false) && !downloadingCampaign) overlay.setButtonsVisible(true);
    // With nothing left on it, the dimmed background would have no way out.
    PopUpManager& popUps = *PopUpManager::instance;
    if (!overlay.tip && !popUps.alertPanel) popUps.popUp = false;
}

void MapDownloader::abortDownload() {
    // Comes first, so that no download routine can still write files or change the overlay while
    // the lines below tidy up and empty the staging area.
    stopAllRoutines();
    isRunning = false;
    turnOffLoader();
    TipManager::instance->changeTipState();
    emptyStaging();
    if (cityMenu().closeUnfinishedCareerWindow()) {
        downloadingCampaign = false;
        Log::warning(GameOrientation::isLandscape() ? "Map Download: careerWindow"
                                                    : "Map Download: careerWindowMobile");
    }
    Log::warning("Map Downloader Issue?");
}

}  // namespace Tovrane

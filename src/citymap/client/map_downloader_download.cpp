/*
 * Fetches a city's map file and pictures into a staging folder, checks them there and copies them
 * to the maps folder once all have passed. startDownload() admits one download at a time and runs
 * download(), which looks up a missing id, awaits fetchMapFile() and then fetchPictures(), where
 * one GetMap() routine per picture works side by side. Errors in the map or the copying arrive as
 * exceptions, those of a picture through pictureFailure_, and both end in failDownload(). Callers
 * that wait for a download watch isRunning or the routine's handle.
 */
#include "campaign/achievement_manager.hpp"
#include "citymap/client/city_menu.hpp"
#include "citymap/client/map_downloader.hpp"
#include "citymap/client/server_answers.hpp"
#include "citymap/map/city_map.hpp"
#include "citymap/map/map_reader.hpp"
#include "citymap/map_files.hpp"
#include "core/model/game_content.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/tip_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/analytics.hpp"
#include "engine/clock.hpp"
#include "engine/files.hpp"
#include "engine/timed_request.hpp"

namespace Tovrane {
namespace {

namespace fs = std::filesystem;
using Engine::TimedRequest;

// Milliseconds.
constexpr int kMapProbe = 5000;
constexpr int kPictureProbe = 6000;
constexpr int kPatientProbe = 60'000;

// Seconds.
constexpr float kPollInterval = 1;
/// The storage may still be writing a picture that has only just appeared.
constexpr float kSettlingTime = 3;
constexpr float kLookUpTime = 60;
/// Without a byte: from a file host, and from a server that has first to build the map.
constexpr float kLongestStall = 30;
constexpr float kLongestBuild = 300;

// Each city has a folder named by its id: "17" with ".xml" gives "/17/17.xml".
std::string pathOnHost(std::string_view id, std::string_view suffix) {
    return fmt::format("/{0}/{0}{1}", id, suffix);
}

// The cast cuts off the fraction: 0.009 gives 0 and 0.999 gives 99.
int percentOf(const TimedRequest& request) {
    return static_cast<int>(request.progress() * 100);
}

void requireBody(const TimedRequest& request) {
    if (!request.error().empty()) throw std::runtime_error(request.error());
    if (request.body().empty()) throw std::runtime_error("The answer is empty");
}

/// So that an error page, or half a file, never takes a good map's place.
void requireWholeMap(const fs::path& file) {
    // The parsed map is discarded; only the reader's first failure matters, and it goes into the
    // exception's message.
    CityMap map;
    std::string firstFailure;
    readCityMap(file, map, [&](const std::string& failure) {
        if (firstFailure.empty()) firstFailure = failure;
    });
    if (!firstFailure.empty()) throw std::runtime_error("The answer is not a map: " + firstFailure);
}

void requireWholePicture(std::string_view bytes) {
    // A PNG ends with an empty IEND chunk of 12 bytes: length, type and checksum, four each. In a
    // whole file of 1000 bytes the search starts at 988 and finds the letters at 992. The size is
    // compared first, since subtracting 12 from a smaller unsigned size would wrap round.
    constexpr std::size_t kLastChunk = 12;
    if (!bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.size() < kLastChunk ||
        bytes.find("IEND", bytes.size() - kLastChunk) == std::string_view::npos) {
        throw std::runtime_error("The answer is not a whole picture");
    }
}

}  // namespace

fs::path MapDownloader::tempPath() {
    return Engine::paths().cache / "Maps";
}

void MapDownloader::emptyStaging() {
    std::error_code ignored;
    // With the error code, a file that cannot be removed is skipped and the rest still go.
    for (const fs::path& file : Files::list(tempPath())) fs::remove(file, ignored);
}

Routine MapDownloader::checkMaps(std::string id, std::string cityName) {
    if (PopUpManager::instance->alertPanel) PopUpManager::instance->hidePopUp();
    // From a server this names no city, and looking it up would end silently with the overlay still up.
    if (id == kUnknownId) {
        failSearch();
        co_return;
    }
    if (!isAllCityFilesStored(id)) {
        downloadCity(id, cityName);
        co_return;
    }
    turnOffLoader();
    PopUpManager::instance->displayPopUp(PopUpManager::replaceValues("popup.message.re_map", cityName));
    cityMenu().previewStoredCity(id);
}

void MapDownloader::downloadCity(const std::string& cityID, const std::string& cityName) {
    if (!checkNetworkReachability()) {
        // A search that found this city has left its overlay up.
        if (!quietDownloading && !download_.isRunning()) turnOffLoader();
        return;
    }
    if (cityID != kUnknownId) Engine::analytics().logEvent("MENU", "DOWNLOAD", cityID);
    startDownload(cityID, cityName);
}

// Ends after a failure as it does after success, since download() turns exceptions into a
// failDownload() call and passes none on.
Routine MapDownloader::GetCity(std::string cityId, std::string cityName) {
    // The work runs on this object, whoever waits for it, so that an abort reaches it.
    const Engine::RoutineHandle work = startDownload(std::move(cityId), std::move(cityName));
    while (work.isRunning()) co_await Engine::nextFrame();
}

Engine::RoutineHandle MapDownloader::startDownload(std::string id, std::string name) {
    // A second download would share the staging folder and the picture fields with the first, and
    // its emptyStaging() would delete files still in use.
    if (download_.isRunning()) {
        Log::warning("Not downloading {}: another download is running", id);
        return {};
    }
    // Raised before the routine starts, since download() lowers it on some of its ways out and
    // must have the last word.
    isRunning = true;
    download_ = startRoutine(download(std::move(id), std::move(name)));
    return download_;
}

Routine MapDownloader::download(std::string id, std::string name) {
    if (id == kUnknownId) {
        // lookUpId() writes into this routine's own id, which stays alive while it is awaited. An
        // id still unknown afterwards, or a map already stored, ends the download without a
        // message.
        co_await lookUpId(name, id);
        if (id == kUnknownId || isMapFileStored(id)) {
            isRunning = false;
            co_return;
        }
    }
    try {
        // The id becomes part of addresses and file names below, so it is checked before any of
        // them is built.
        if (!Files::isSafeId(id)) throw std::runtime_error("That is not a city's id");
        showProgress(WendraxManager::Get("popup.loader.please_wait"));
        // The order matters: fetchMapFile() empties the staging folder before it writes, and would
        // delete pictures fetched earlier.
        co_await fetchMapFile(id, name);
        co_await fetchPictures(id);
        // Copied, since the cache may be on another disk. The map file goes last: it is what says "stored".
        for (const std::string_view suffix : kPictureSuffixes) {
            const std::string file = id + std::string(suffix);
            Files::write(mapsFolder() / file, Files::read(tempPath() / file));
        }
        Files::write(mapFilePath(id), Files::read(tempPath() / (id + ".xml")));
    } catch (const std::exception& error) {
        failDownload(id, error.what());
        co_return;
    }
    finishDownload(id, name);
}

Routine MapDownloader::lookUpId(std::string name, std::string& id) {
    bool exists = false;
    co_await fileAtUrlExists(searchAddress(name), kPatientProbe, exists);
    if (!exists) co_return;
    TimedRequest request(searchAddress(name), kLookUpTime);
    co_await request.finish();
    // A body that cannot be read as an answer gives nothing, and id keeps the caller's value. Of
    // several cities the first is taken; front() is valid because read() returns Kind::Cities only
    // with at least one city.
    const auto answer = SearchAnswer::read(request.body());
    // A city without a usable id is no city found: the name is passed over without a word.
    if (answer && answer->kind == SearchAnswer::Kind::Cities && Files::isSafeId(answer->cities.front().id)) {
        id = answer->cities.front().id;
    }
}

Routine MapDownloader::fetchMapFile(std::string id, std::string name) const {
    const double start = Engine::clock().now;
    Source source;
    const ProbeLimits limits{kMapProbe, kMapProbe};
    co_await findFile(pathOnHost(id, ".xml"), limits, source);
    // With no ready file on a host, the map service is asked to make one. It may stay silent for
    // up to 300 seconds while it builds, against 30 for a finished file.
    const bool mustBeBuilt = source.host == Host::None;
    if (mustBeBuilt) source.url = MapServerSettings::serviceAddr + "/map?cityID=" + id;
    const char* const waitingText = mustBeBuilt                ? "popup.loader.map_converting"
                                    : source.host == Host::Cdn ? "popup.loader.downloading_cdn"
                                                               : "popup.loader.downloading";
    showProgress(PopUpManager::replaceValues(waitingText, name));

    Log::warning("Downloading map data from {}", source.url);
    TimedRequest request(source.url, mustBeBuilt ? kLongestBuild : kLongestStall,
                         TimedRequest::Limit::Silence);
    while (!request.isDone()) {
        if (request.progress() > 0) {
            showProgress(fmt::format("{} {}%",
                                     PopUpManager::replaceValues("popup.loader.downloading_data", name),
                                     percentOf(request)));
        }
        co_await Engine::nextFrame();
    }
    requireBody(request);
    Engine::analytics().logEvent("MAPXML", id, source.url, millisecondsSince(start));
    // Leftovers of an earlier download must go before this one's first file is written.
    emptyStaging();
    Files::write(tempPath() / (id + ".xml"), request.body());
    requireWholeMap(tempPath() / (id + ".xml"));
}

Routine MapDownloader::fetchPictures(std::string id) {
    // An old failure left here would end the loop below at once.
    pictureFailure_.clear();
    pictureDownloads_.clear();
    for (const std::string_view suffix : kPictureSuffixes) {
        pictureDownloads_.push_back(startRoutine(GetMap(id, std::string(suffix))));
    }
    while (pictureFailure_.empty() &&
           std::ranges::any_of(pictureDownloads_, &Engine::RoutineHandle::isRunning)) {
        co_await Engine::nextFrame();
    }
    // After a failure the other pictures may still be loading. They are stopped so that none
    // writes into the staging folder after failDownload() has emptied it.
    std::ranges::for_each(pictureDownloads_, &Engine::RoutineHandle::stop);
    if (!pictureFailure_.empty()) throw std::runtime_error(pictureFailure_);
}

// Runs as a routine of its own that download() does not await, so failures are left in
// pictureFailure_, where fetchPictures() finds them and throws.
Routine MapDownloader::GetMap(std::string cityID, std::string postfix) {
    Source source;
    const ProbeLimits limits{kPictureProbe, kPictureProbe};
    co_await findFile(pathOnHost(cityID, postfix), limits, source);
    // The server may still be drawing it. Only the player ends this wait.
    for (bool exists = source.host != Host::None; !exists;) {
        co_await fileAtUrlExists(source.url, kPatientProbe, exists);
        if (!exists) {
            showProgress(WendraxManager::Get("popup.loader.image_converting"));
            // Also with the tips switched off, where no other step offers it.
            if (!quietDownloading) TipManager::instance->abortButton = true;
            Log::info("Image is not ready, please wait...");
            Log::warning("High probability that server won't respond!!!");
        }
        co_await Engine::seconds(exists ? kSettlingTime : kPollInterval);
    }

    Log::warning("Downloading map from {}", source.url);
    TimedRequest request(source.url, kLongestStall, TimedRequest::Limit::Silence);
    while (!request.isDone()) {
        if (const int percent = percentOf(request); percent > 0) {
            showProgress(
                PopUpManager::replaceValues("popup.loader.downloading_map", std::to_string(percent)));
        }
        co_await Engine::nextFrame();
    }
    try {
        requireBody(request);
        requireWholePicture(request.body());
        Files::write(tempPath() / (cityID + postfix), request.body());
    } catch (const std::exception& error) {
        pictureFailure_ = fmt::format("{}: {}", postfix, error.what());
    }
}

void MapDownloader::showProgress(const std::string& message) const {
    if (!quietDownloading) displayLoader(message);
}

void MapDownloader::finishDownload(const std::string& id, const std::string& name) {
    emptyStaging();
    if (quietDownloading) {
        // The current city stays: the running game would be saved over the new one's.
        isRunning = false;
    } else {
        Preferences::cityID = id;
        turnOffLoader();
        // The name the download was started with stands in where the game content has no localized
        // one.
        cityMenu().addStoredCity(GameContent::getLocalizedName(id).value_or(name), id);
    }
    cityMenu().refreshCampaignCity(id);
    AchievementManager::setAchievementStat("stat_downloadedMaps", 1, "achiv_intern");
}

// Clears the staging folder only and leaves the maps folder alone. In quiet mode the failure goes
// just to the log, and lowering isRunning lets a waiting loop move on to its next city.
void MapDownloader::failDownload(const std::string& id, std::string_view reason) {
    Log::error("Error while downloading {}", id);
    Log::info("{}", reason);
    emptyStaging();
    if (quietDownloading) {
        isRunning = false;
    } else {
        tell("popup.message.no_connection");
        turnOffLoader();
    }
}

}  // namespace Tovrane

/*
 * Runs the console commands that unlock, lock, wipe, download and preview stored cities. A handler
 * gets the typed line, acts on shared singletons and answers through the line, or throws a
 * `Refusal` that ends the command. Downloads first pass `idleDownloader`, so two cannot be started
 * over each other from here.
 */
#include "campaign/player_profile_manager.hpp"
#include "campaign/scenario.hpp"
#include "citymap/client/map_downloader.hpp"
#include "citymap/map_files.hpp"
#include "citymap/texture_loader.hpp"
#include "engine/files.hpp"
#include "engine/scene.hpp"
#include "shell/console/console_command.hpp"

namespace Tovrane::Console {
namespace {

constexpr const char* kDownloadsStarted = "Start downloading maps!";

/// Remakes the small picture of every stored city, one a frame.
Routine preloadAll() {
    // The list is taken once, so a city stored while the routine waits between frames is left out.
    const std::vector<std::filesystem::path> files = Files::list(mapsFolder());
    for (const auto& file : files) {
        if (file.extension() != ".xml") continue;
        const std::string id = file.stem();
        Log::info("resizing {}", id);
        TextureLoader::resizeAndSave(id);
        co_await Engine::nextFrame();
    }
}

/// Beside a running game it works quietly: otherwise each city that arrives would become the current one,
/// and the game would be saved over that city's.
MapDownloader& idleDownloader() {
    MapDownloader& downloader = *MapDownloader::instance;
    if (downloader.isRunning) throw Refusal("A download is already running!");
    // Set both ways on every call: a quiet flag left by a download during a game is cleared by the
    // next one from the menu.
    downloader.quietDownloading = Engine::scene().name() == "Game";
    return downloader;
}

}  // namespace

void unlockAllMaps(const Line& line) {
    line.reply("All maps are unlocked.");
    PlayerProfile& profile = PlayerProfileManager::profile();
    // One save after the loop covers all the cities.
    for (const auto& city : profile.campaign.levelList) city->unlock();
    profile.Save();
}

void resetCampaign(const Line& line) {
    ConsoleManager::resetCamp();
    line.reply("All maps are locked.");
}

void clearAll(const Line& line) {
    // The scene is checked before anything is deleted, so a refusal leaves the data whole.
    if (Engine::scene().name() != "Menu") throw Refusal("This command needs the menu!");
    ConsoleManager::ClearAll();
    line.reply("All saves has been deleted!");
}

void downloadCampaign(const Line& line) {
    line.console.startRoutine(idleDownloader().downloadContent({}));
    line.reply(kDownloadsStarted);
}

void downloadPolishCities(const Line& line) {
    MapDownloader& downloader = idleDownloader();
    downloader.startRoutine(downloader.downloadContentPL());
    line.reply(kDownloadsStarted);
}

void downloadBigCities(const Line& line) {
    MapDownloader& downloader = idleDownloader();
    downloader.startRoutine(downloader.downloadContentBIG());
    line.reply("Start downloading BIG maps!");
}

void preload(const Line& line) {
    MapDownloader::instance->startRoutine(preloadAll());
    line.reply("preloading...");
}

void downloadCity(const Line& line) {
    const std::string id = line.idArgument();
    // A stored city is refused before the downloader is touched, so its file is not fetched again.
    if (MapDownloader::isMapFileStored(id)) throw Refusal("City with id: " + id + " exists!");
    MapDownloader& downloader = idleDownloader();
    if (!downloader.checkNetworkReachability()) throw Refusal("Check network connection!");
    downloader.downloadCity(id, "");
    line.reply("Downloading city with id: " + id);
}

}  // namespace Tovrane::Console

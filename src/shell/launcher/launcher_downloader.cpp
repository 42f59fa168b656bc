/*
 * Downloads the publisher's settings, then one picture per app, into a staging folder, and moves
 * them to the launcher's folder once all are there. Each step waits for the one before and judges
 * it by whether its file exists. Any failure ends the routine before the move, so the stored set
 * stays as it was.
 */
#include "shell/launcher/launcher_downloader.hpp"

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "engine/web.hpp"
#include "shell/launcher/launcher_settings.hpp"

namespace Tovrane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSettingsPath = "/launcher/DospelinMobDemo.json";

fs::path staging() {
    return Engine::paths().cache / "Launcher";
}

/// Copies, since the cache may be on another disk.
void moveIntoPlace(const fs::path& staged) {
    Files::write(LauncherSettings::directory() / staged.filename(), Files::read(staged));
    fs::remove(staged);
}

}  // namespace

void LauncherDownloader::onCreate() {
    name = "Launcher Downloader";
    keepAcrossScenes();
    const std::string server = Engine::prefs().getString("launcherAddr");
    if (!server.empty()) startRoutine(StartDownload(server));
}

// Takes the text by value, since the routine runs on after `onCreate` and its local string are
// gone.
Routine LauncherDownloader::StartDownload(std::string settingsServer) {
    // A file left by a broken-off run would otherwise pass the existence tests below as freshly
    // fetched.
    for (const fs::path& leftOver : Files::list(staging())) fs::remove(leftOver);

    const fs::path settingsFile = staging() / LauncherSettings::SETTINGS_FILE_FULLNAME;
    co_await DownloadFileToTemp(settingsServer + kSettingsPath, LauncherSettings::SETTINGS_FILE_FULLNAME);
    if (!Files::exists(settingsFile)) co_return;
    // Parsed before anything is moved, so settings that cannot be used never replace the stored
    // ones.
    const auto settings = LauncherSettings::parse(Files::read(settingsFile));
    if (!settings) co_return;

    const std::string pictureServer = Engine::prefs().getString("storeGraphicAddr");
    for (const StoreAppsIds& app : settings->storeAppsIds) {
        const std::string url = fmt::format("{}/store/apps/{}/header.jpg", pictureServer, app.id);
        co_await DownloadFileToTemp(url, app.pictureFileName());
        // One missing picture gives up the whole set. What was staged is cleared by the next run.
        if (!Files::exists(staging() / app.pictureFileName())) co_return;
    }
    // The settings go last, so that they never name a picture that is not there.
    for (const fs::path& file : Files::list(staging())) {
        if (file != settingsFile) moveIntoPlace(file);
    }
    moveIntoPlace(settingsFile);
}

Routine LauncherDownloader::DownloadFileToTemp(std::string url, std::string fullFileName) {
    const auto request = Engine::web().send(Engine::WebPort::Method::Get, url);
    while (!request->isDone()) co_await Engine::nextFrame();
    // Failure is only logged here; the caller notices it by the missing file.
    if (request->error.empty()) {
        Files::write(staging() / fullFileName, request->body);
    } else {
        Log::info("Cannot fetch {}: {}", url, request->error);
    }
}

}  // namespace Tovrane

/*
 * Loads an archive from disk, or downloads, checks and then loads it, in routines that wait from
 * frame to frame. A download goes into a partial file, which must pass the checksum before it is
 * completed and handed to `load`. Failures while receiving or checking reach `download` as
 * exceptions, and it logs them and tells the player. A failed sign-in throws nothing: the routines
 * just return, so their callers have to ask for it again.
 */
#include "core/content/archive_loader.hpp"

#include <nlohmann/json.hpp>

#include "campaign/achievement_manager.hpp"
#include "core/content/notification_helper.hpp"
#include "core/content/to_file_download_handler.hpp"
#include "core/services/preferences.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/clock.hpp"
#include "engine/files.hpp"
#include "engine/preference_store.hpp"
#include "engine/resources.hpp"
#include "engine/web.hpp"

namespace Tovrane {
namespace {

constexpr std::string_view kPlatformFolder = "android/";
constexpr const char* kDownloadingError = "popup.message.downloading_error";
constexpr std::size_t kKiB = 1024;

class DownloadFailure : public std::runtime_error {
public:
    DownloadFailure(bool afterDownloading, const std::string& reason, const char* key = kDownloadingError)
        : std::runtime_error(reason), isAfter(afterDownloading), messageKey(key) {}

    /// Rather than while downloading.
    bool isAfter;
    // Only the pointer is kept, so the key must outlive the exception, as a literal does.
    const char* messageKey;
};

bool signInHasFailed() {
    return AchievementManager::isAuthenticationError();
}

}  // namespace

std::filesystem::path ArchiveLoader::file() const {
    return Engine::paths().persistent / kind_.folder / name_;
}

std::string ArchiveLoader::contentServer() {
    return Engine::prefs().getString("contentAddr", Engine::originOf(MapServerSettings::serviceAddrDef));
}

std::string ArchiveLoader::address() const {
    // The parts are joined as they stand, so the slashes must come from them: "/a/b/" as the
    // server path gives "/a/b/android/" and the name after the host.
    return fmt::format("{}{}{}{}", contentServer(), kind_.serverPath, kPlatformFolder, name_);
}

std::uint32_t ArchiveLoader::expectedCrc() const {
    return nlohmann::json::parse(Engine::resources().text("BundleChecksums")).at(name_);
}

void ArchiveLoader::show(const std::string& message) const {
    NotificationHelper::displayLoader(std::string(kind_.overlayPrefix) + message);
}

Routine ArchiveLoader::load() {
    // An archive that is already loaded or being loaded logs the same line as a missing file.
    if (slot_.archive || slot_.isOnLoad || !Files::exists(file())) {
        Log::info(kind_.notFoundLine);
        co_return;
    }
    if (signInHasFailed()) co_return;
    slot_.isOnLoad = true;
    // Cleared however the load ends, also when its object goes first.
    const std::unique_ptr<bool, void (*)(bool*)> onLoad(&slot_.isOnLoad, [](bool* flag) { *flag = false; });
    show(WendraxManager::Get("popup.loader.loading_content"));
    // Gives the overlay a frame before the archive is opened. The sign-in may fail during the
    // wait, hence the second check.
    co_await Engine::nextFrame();
    if (signInHasFailed()) {
        Log::info("{}{}", kind_.errorLine, "the sign-in has failed");
        co_return;
    }
    try {
        // If opening throws, nothing is assigned and the slot stays empty for a later attempt.
        slot_.archive = std::make_unique<Engine::Archive>(file(), expectedCrc());
        Log::info("{}{}", kind_.readLine, name_);
    } catch (const Files::Error& error) {
        Log::info("{}{}", kind_.errorLine, error.what());
    }
}

Routine ArchiveLoader::download() {
    if (signInHasFailed()) co_return;
    show(WendraxManager::Get("popup.loader.please_wait"));
    const auto fail = [this](const DownloadFailure& failure) {
        Log::info("{}{}", failure.isAfter ? kind_.afterDownloadingLine : kind_.whileDownloadingLine,
                  failure.what());
        kind_.reportFailure(failure.messageKey);
    };
    try {
        ToFileDownloadHandler handler(file(), slot_.receiveBufferKiB * kKiB);
        co_await receive(handler);
        // `receive` also returns normally when the sign-in fails midway, so this check keeps an
        // unfinished file from being verified and reported as damaged.
        if (signInHasFailed()) {
            Log::info(kind_.abortedLine);
            co_return;
        }
        verify(handler.partialFile());
        handler.CompleteContent();
    } catch (const DownloadFailure& failure) {
        fail(failure);
        co_return;
    } catch (const Files::Error& error) {
        // `verify` turns its own file errors into a `DownloadFailure`, so this one comes from
        // writing the download and is reported with the default key.
        fail({false, error.what()});
        co_return;
    }
    // An archive that is already in the slot stays there, as `load` does not replace it.
    co_await load();
}

Routine ArchiveLoader::receive(ToFileDownloadHandler& handler) {
    const std::string url = address();
    const auto request = Engine::web().send(Engine::WebPort::Method::Get, url);
    for (float silence = 0; !signInHasFailed(); silence += Engine::clock().deltaTime) {
        // Read before the body is taken, so that the last bytes are still handed over before the
        // loop ends.
        const bool isDone = request->isDone();
        if (!request->error.empty()) throw DownloadFailure(isDone, request->error);
        handler.ReceiveContentLength(request->announcedLength);
        // The exchange empties the body, so no byte is handed over twice. Any byte received
        // restarts the silence.
        if (handler.receive(std::exchange(request->body, {})) > 0) silence = 0;
        if (isDone) break;

        // The wait has a time limit and a message of its own; once the network is back, the
        // silence counts from 0 again.
        if (!Engine::web().isReachable(url)) {
            co_await internetConnectionErrorCoroutine();
            silence = 0;
        }
        if (silence >= DOWNLOADING_TIMEOUT) throw DownloadFailure(false, "The server has fallen silent");
        // Progress is cut to whole percents, 0.256 to 25, and the earlier message stays up until 1
        // is reached. The sign-in is asked again because the wait above may have ended on its
        // failure.
        if (const int percent = static_cast<int>(handler.GetProgress() * 100);
            percent >= 1 && !signInHasFailed()) {
            show(WendraxManager::Get("popup.loader.downloading_content", percent));
        }
        co_await Engine::nextFrame();
    }
}

Routine ArchiveLoader::internetConnectionErrorCoroutine() {
    show(WendraxManager::Get("popup.loader.internet_error"));
    const std::string url = address();
    for (float waited = 0; !Engine::web().isReachable(url) && !signInHasFailed();
         waited += Engine::clock().deltaTime) {
        if (waited >= DOWNLOADING_TIMEOUT) {
            throw DownloadFailure(false, "There is no network", "popup.message.no_connection");
        }
        co_await Engine::nextFrame();
    }
}

void ArchiveLoader::verify(const std::filesystem::path& downloaded) const {
    try {
        // Opened only to see whether it throws, and closed again before the partial file is
        // completed.
        const Engine::Archive trial(downloaded, expectedCrc());
    } catch (const Files::Error& error) {
        throw DownloadFailure(true, error.what(), "popup.message.loading_error");
    }
}

}  // namespace Tovrane

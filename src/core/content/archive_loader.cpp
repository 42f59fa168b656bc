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

class DownloadFailure : public std::runtime_error {
public:
    DownloadFailure(const char* stage, const std::string& reason, const char* key = kDownloadingError)
        : std::runtime_error(reason), when(stage), messageKey(key) {}

    /// "while" or "after" downloading.
    const char* when;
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
    return fmt::format("{}{}{}{}", contentServer(), kind_.serverPath, kPlatformFolder, name_);
}

std::uint32_t ArchiveLoader::expectedCrc() const {
    return nlohmann::json::parse(Engine::resources().text("BundleChecksums")).at(name_);
}

void ArchiveLoader::show(const std::string& message) const {
    NotificationHelper::displayLoader(std::string(kind_.overlayPrefix) + message);
}

Routine ArchiveLoader::load() {
    if (slot_ || !Files::exists(file())) {
        Log::info("{} not found", kind_.logTag);
        co_return;
    }
    if (signInHasFailed()) co_return;
    show(WendraxManager::Get("popup.loader.loading_content"));
    co_await Engine::nextFrame();
    if (signInHasFailed()) co_return;
    try {
        slot_ = std::make_unique<Engine::Archive>(file(), expectedCrc());
        Log::info("{} on read: {}", kind_.logTag, name_);
    } catch (const Files::Error& error) {
        Log::info("{} error: {}", kind_.logTag, error.what());
    }
}

Routine ArchiveLoader::download() {
    if (signInHasFailed()) co_return;
    show(WendraxManager::Get("popup.loader.please_wait"));
    const auto fail = [this](const DownloadFailure& failure) {
        Log::error("Error {} downloading {} content: {}", failure.when, kind_.noun, failure.what());
        kind_.reportFailure(failure.messageKey);
    };
    try {
        ToFileDownloadHandler handler(file());
        co_await receive(handler);
        if (signInHasFailed()) {
            Log::info("{} content downloading has been aborted, caused by 'Authentication Error'.",
                      kind_.capitalNoun);
            co_return;
        }
        verify(handler.partialFile());
        handler.CompleteContent();
    } catch (const DownloadFailure& failure) {
        fail(failure);
        co_return;
    } catch (const Files::Error& error) {
        fail({"while", error.what()});
        co_return;
    }
    co_await load();
}

Routine ArchiveLoader::receive(ToFileDownloadHandler& handler) {
    const std::string url = address();
    const auto request = Engine::web().send(Engine::WebPort::Method::Get, url);
    for (float silence = 0; !signInHasFailed(); silence += Engine::clock().deltaTime) {
        const bool isDone = request->isDone();
        if (!request->error.empty()) throw DownloadFailure(isDone ? "after" : "while", request->error);
        handler.ReceiveContentLength(request->announcedLength);
        if (handler.ReceiveData(std::exchange(request->body, {}))) silence = 0;
        if (isDone) break;

        if (!Engine::web().isReachable(url)) {
            co_await internetConnectionErrorCoroutine();
            silence = 0;
        }
        if (silence >= DOWNLOADING_TIMEOUT) throw DownloadFailure("while", "The server has fallen silent");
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
            throw DownloadFailure("while", "There is no network", "popup.message.no_connection");
        }
        co_await Engine::nextFrame();
    }
}

void ArchiveLoader::verify(const std::filesystem::path& downloaded) const {
    try {
        const Engine::Archive trial(downloaded, expectedCrc());
    } catch (const Files::Error& error) {
        throw DownloadFailure("after", error.what(), "popup.message.loading_error");
    }
}

}  // namespace Tovrane

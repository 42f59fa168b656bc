/*
 * Runs the content load as one coroutine held in load_: voices, then packs, then the profile and
 * the default city. The stages report trouble through popups, and the coroutine reads
 * NotificationHelper::isError and the sign-in state to decide whether to go on. A retry or a
 * renewed sign-in starts it from the top, where content already loaded is passed over. Separate
 * static routines copy shipped maps into the player's folder.
 */
#include "core/content/external_assets_manager.hpp"

#include "campaign/achievement_manager.hpp"
#include "campaign/player_profile_manager.hpp"
#include "citymap/client/map_downloader.hpp"
#include "core/content/archive_loader.hpp"
#include "core/content/asset_bundle_manager.hpp"
#include "core/content/asset_dlc_manager.hpp"
#include "core/content/notification_helper.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/tip_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/analytics.hpp"
#include "engine/files.hpp"
#include "engine/runtime.hpp"

namespace Tovrane {

// AssetBundleManager's start begins the load, so it comes after the two objects that the load
// works with.
void createContentLoaders() {
    Engine::scene().create<ExternalAssetsManager>();
    Engine::scene().create<AssetDLCManager>();
    Engine::scene().create<AssetBundleManager>();
}

void ExternalAssetsManager::InitializeSingleton() {
    AchievementManager::instance->signedInAgain.connect(*this, [this] {
        // load() does nothing while a load runs, so one that is still waiting must be stopped
        // first.
        load_.stop();
        load();
    });
}

void ExternalAssetsManager::load() {
    if (!IsOnLoad()) load_ = startRoutine(getRequiredContentCoroutine());
}

void ExternalAssetsManager::tryLoadAgain() {
    // A flag left true would make the coroutine pass over the loading_error popup when the voices
    // are still missing.
    NotificationHelper::isError = false;
    load();
}

Routine ExternalAssetsManager::getRequiredContentCoroutine() {
    if (!AssetBundleManager::instance->isLoaded()) co_await getCallsAudio();
    if (AchievementManager::isAuthenticationError()) co_return;
    if (NotificationHelper::isError) {
        // Once that panel is gone the load goes on, even without the voices.
        if (PopUpManager::instance->alertPanel) co_return;
    } else if (!AssetBundleManager::instance->isLoaded()) {
        Log::info("Asset Bundle loading error!!!");
        NotificationHelper::displayErrorPopup("popup.message.loading_error");
        co_return;
    }

    if (AssetDLCManager::instance) co_await AssetDLCManager::instance->loadAll();
    // Sign-in can fail during the pack downloads, so it is tested again before the profile is set.
    // A failed pack does not end the load.
    if (AchievementManager::isAuthenticationError()) co_return;
    PlayerProfileManager::setPlayerProfile();

    co_await getMaps();
    // Raised too when the city could not be fetched.
    mapsLoaded.raise();
    turnOffLoader();
}

Routine ExternalAssetsManager::getCallsAudio() {
    AssetBundleManager& voices = *AssetBundleManager::instance;
    co_await voices.loadAssetBundles();
    if (voices.isLoaded() || AchievementManager::isAuthenticationError()) co_return;
    if (!checkNetworkReachability(ArchiveLoader::contentServer())) co_return;
    Log::info("On Download Game Content!");
    co_await voices.downloadAssetBundle();
}

Routine ExternalAssetsManager::getMaps() {
    const std::string id = Preferences::kDefaultCityId;
    // The stored map is tested first, so a player who has it gets no connection popup when
    // offline.
    if (MapDownloader::isMapFileStored(id) || !checkNetworkReachability(MapServerSettings::serviceAddr)) {
        co_return;
    }
    Engine::analytics().logEvent("MENU", "DOWNLOAD", id);
    TipManager::instance->abortButton = true;
    co_await MapDownloader::instance->GetCity(id, "default city");
}

bool ExternalAssetsManager::checkNetworkReachability(std::string_view server) {
    if (Engine::web().isReachable(server)) return true;
    TipManager::instance->tip = false;
    PopUpManager::instance->displayPopUp(WendraxManager::Get("popup.message.no_connection"),
                                         [] { Engine::runtime().quit(); });
    return false;
}

Routine ExternalAssetsManager::getFullContent(std::string fileName) {
    co_await getMapsContent(Engine::paths().assets / "Maps", std::move(fileName));
}

Routine ExternalAssetsManager::getDemoContent(std::string fileName) {
    co_await getMapsContent(Engine::paths().assets / "DemoContent" / "Maps", std::move(fileName));
}

Routine ExternalAssetsManager::getMapsContent(std::filesystem::path sourcePath, std::string fileName) {
    if (!Files::isSafeName(fileName)) {
        Log::warning("Not a map's file name: {}", fileName);
        co_return;
    }
    const std::filesystem::path target = Engine::paths().persistent / "Maps" / fileName;
    if (Files::exists(target)) co_return;
    Log::info("On copying files...");
    co_await copy(sourcePath / fileName, target);
    // Also when the copy failed: that has been told already.
    Log::info("Copying file {} succed!", fileName);
}

Routine ExternalAssetsManager::copy(std::filesystem::path inputFilePath,
                                    std::filesystem::path outputFilePath) {
    try {
        // The input is read whole before the output is written, so a failed read leaves the output
        // untouched.
        const std::string bytes = Files::read(inputFilePath);
        Log::info("Copying completed!");
        Files::write(outputFilePath, bytes);
    } catch (const Files::Error& error) {
        Log::info("Streaming Assets Loading Error= {}", error.what());
    }
    // There is no co_await here; this statement is what makes the function a coroutine.
    co_return;
}

void ExternalAssetsManager::turnOffLoader() {
    if (!TipManager::instance->loader) return;
    MapDownloader::instance->turnOffLoader();
    // Undoes the hiding done by NotificationHelper::displayLoader.
    TipManager::instance->setButtonsVisible(true);
}

}  // namespace Tovrane

#include "core/content/asset_bundle_manager.hpp"

#include "core/content/archive_loader.hpp"
#include "core/content/external_assets_manager.hpp"
#include "core/content/notification_helper.hpp"

namespace Tovrane {
namespace {

constexpr ArchiveKind kVoices{.folder = "Bundles",
                              .serverPath = "/dospelinmobile/bundles/",
                              .overlayPrefix = "",
                              .logTag = "[Asset Bundle]",
                              .noun = "game",
                              .capitalNoun = "Game",
                              .reportFailure = NotificationHelper::displayErrorPopup};

}  // namespace

void AssetBundleManager::start() {
    if (ExternalAssetsManager::instance) ExternalAssetsManager::instance->load();
}

Routine AssetBundleManager::loadAssetBundles() {
    ArchiveLoader loader(kVoices, CALLS_BUNDLE_NAME, assetBundle);
    co_await loader.load();
}

Routine AssetBundleManager::downloadAssetBundle() {
    ArchiveLoader loader(kVoices, CALLS_BUNDLE_NAME, assetBundle);
    co_await loader.download();
}

}  // namespace Tovrane

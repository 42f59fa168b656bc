/*
 * Describes the call-voice archive to the shared loader and lends it this manager's members to
 * keep the result in. Both routines set up the same loader and differ only in whether the archive
 * is downloaded first.
 */
#include "core/content/asset_bundle_manager.hpp"

#include "core/content/archive_loader.hpp"
#include "core/content/external_assets_manager.hpp"
#include "core/content/notification_helper.hpp"

namespace Tovrane {
namespace {

constexpr ArchiveKind kVoices{
    .folder = "Bundles",
    .serverPath = "/dospelinmobile/bundles/",
    .overlayPrefix = "",
    .notFoundLine = "[Asset Bundle] not found",
    .readLine = "[Asset Bundle] on read: ",
    .errorLine = "[Asset Bundle] error: ",
    .abortedLine = "Game content downloading has been aborted, caused by 'Authentication Error'.",
    .whileDownloadingLine = "Error while downloading game content: ",
    .afterDownloadingLine = "Error after downloading game content: ",
    .reportFailure = NotificationHelper::displayErrorPopup};

}  // namespace

ArchiveSlot AssetBundleManager::slot() {
    // The slot holds references to the members, so the manager must outlive the loader's use of
    // them.
    return {assetBundle, isOnLoad, MAX_BUNDLE_SIZE};
}

void AssetBundleManager::start() {
    if (ExternalAssetsManager::instance) ExternalAssetsManager::instance->load();
}

Routine AssetBundleManager::loadAssetBundles() {
    // Lives in the routine's frame, so it lasts until the awaited load has ended.
    ArchiveLoader loader(kVoices, CALLS_BUNDLE_NAME, slot());
    co_await loader.load();
}

Routine AssetBundleManager::downloadAssetBundle() {
    ArchiveLoader loader(kVoices, CALLS_BUNDLE_NAME, slot());
    co_await loader.download();
}

}  // namespace Tovrane

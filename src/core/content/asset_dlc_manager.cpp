/*
 * Brings the two content packs in from storage or the server and answers lookups for texts and
 * clips. An ArchiveLoader, configured by kPack, fills a pack in place through the slot it is
 * given; the pack then joins `bundles`, which the lookups search from front to back. Removing a
 * pack takes it out of that list and deletes its file.
 */
#include "core/content/asset_dlc_manager.hpp"

#include "core/content/archive_loader.hpp"
#include "core/content/notification_helper.hpp"
#include "core/model/game_content.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/files.hpp"
#include "engine/text.hpp"

namespace Tovrane {
namespace {

// Try again restarts the whole content load, not just this pack; Cancel carries an empty action.
void displayPackError(std::string_view messageKey) {
    NotificationHelper::displayPopup(
        WendraxManager::Get(messageKey) + "\n\n" + WendraxManager::Get("popup.message.dlc_error_notice"),
        Text::toUpper(WendraxManager::Get("popup.button.TryAgain")), NotificationHelper::tryAgain,
        WendraxManager::Get("popUp.button.Cancel"), {});
}

constexpr ArchiveKind kPack{
    .folder = "Bundles/DLC",
    .serverPath = "/dospelinmobile/dlc/",
    .overlayPrefix = "(DLC) ",
    .notFoundLine = "[DLC Asset Bundle] not found",
    .readLine = "[DLC Asset Bundle] on read: ",
    .errorLine = "[DLC Asset Bundle] error: ",
    .abortedLine = "DLC content downloading has been aborted, caused by 'Authentication Error'.",
    .whileDownloadingLine = "Error while downloading DLC content: ",
    .afterDownloadingLine = "Error after downloading DLC content: ",
    .reportFailure = displayPackError};

}  // namespace

// A unique_ptr cannot be copied, so the slot refers to the pack's own `assetBundle`, and the pack
// must outlive the load.
ArchiveSlot AssetDLCManager::slotOf(BundleDLC& dlc) {
    return {dlc.assetBundle, dlc.isOnLoad, dlc.mbSize};
}

Routine AssetDLCManager::loadAll() {
    for (BundleDLC* pack : {&ostmereDLC, &trennhalDLC}) {
        co_await loadBundle(*pack);
        if (!pack->isLoaded()) co_await downloadBundle(*pack);
    }
}

Routine AssetDLCManager::loadBundle(BundleDLC& dlc) {
    const bool wasLoaded = dlc.isLoaded();
    ArchiveLoader loader(kPack, dlc.name, slotOf(dlc));
    co_await loader.load();
    joinIfNewlyLoaded(dlc, wasLoaded);
}

Routine AssetDLCManager::downloadBundle(BundleDLC& dlc) {
    const bool wasLoaded = dlc.isLoaded();
    ArchiveLoader loader(kPack, dlc.name, slotOf(dlc));
    co_await loader.download();
    joinIfNewlyLoaded(dlc, wasLoaded);
}

void AssetDLCManager::joinIfNewlyLoaded(BundleDLC& dlc, bool wasLoaded) {
    // If two calls for one pack overlap, both may have started with wasLoaded false; the count
    // keeps the second from listing it twice.
    if (!wasLoaded && dlc.isLoaded() && std::ranges::count(bundles, &dlc) == 0) bundles.push_back(&dlc);
}

void AssetDLCManager::deleteLocalAssetBundle(const std::string& bundleName) {
    for (BundleDLC* pack : {&ostmereDLC, &trennhalDLC}) {
        if (pack->name != bundleName) continue;
        std::erase(bundles, pack);
        std::error_code ignored;
        std::filesystem::remove(Engine::paths().persistent / kPack.folder / bundleName, ignored);
    }
}

void AssetDLCManager::InitializeSingleton() {
    // The instance is tested on each call, so the answer is false without a manager. A pack other
    // than Ostmere is looked up in trennhalDLC.
    GameContent::packHolds = [](GameContent::Pack pack, const std::string& asset) {
        return instance && (pack == GameContent::Pack::Ostmere ? instance->ostmereDLC : instance->trennhalDLC)
                               .holds(asset);
    };
}

std::optional<std::string> AssetDLCManager::getText(const std::string& asset) const {
    const auto* archive = holderOf(asset);
    return archive ? archive->text(asset) : std::nullopt;
}

Engine::AudioClipPtr AssetDLCManager::getClip(const std::string& asset) const {
    const auto* archive = holderOf(asset);
    return archive ? archive->clip(asset) : nullptr;
}

const Engine::Archive* AssetDLCManager::holderOf(const std::string& asset) const {
    for (const BundleDLC* pack : bundles) {
        // If both packs hold the name, the one loaded first wins. The archive stays owned by its
        // pack.
        if (pack->holds(asset)) return pack->assetBundle.get();
    }
    return nullptr;
}

}  // namespace Tovrane

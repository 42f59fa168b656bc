#include "core/content/asset_dlc_manager.hpp"

#include "core/content/archive_loader.hpp"
#include "core/content/notification_helper.hpp"
#include "core/model/game_content.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/text.hpp"

namespace Tovrane {
namespace {

void displayPackError(std::string_view messageKey) {
    NotificationHelper::displayPopup(
        WendraxManager::Get(messageKey) + "\n\n" + WendraxManager::Get("popup.message.dlc_error_notice"),
        Text::toUpper(WendraxManager::Get("popup.button.TryAgain")), NotificationHelper::tryAgain,
        WendraxManager::Get("popUp.button.Cancel"), {});
}

constexpr ArchiveKind kPack{.folder = "Bundles/DLC",
                            .serverPath = "/dospelinmobile/dlc/",
                            .overlayPrefix = "(DLC) ",
                            .logTag = "[DLC Asset Bundle]",
                            .noun = "DLC",
                            .capitalNoun = "DLC",
                            .reportFailure = displayPackError};

}  // namespace

Routine AssetDLCManager::loadAll() {
    const std::array packs{&ostmereDLC, &trennhalDLC};
    for (BundleDLC* pack : packs) {
        ArchiveLoader loader(kPack, pack->name, pack->assetBundle);
        co_await loader.load();
        if (!pack->isLoaded()) co_await loader.download();
    }
}

void AssetDLCManager::InitializeSingleton() {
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
    for (const BundleDLC* pack : {&ostmereDLC, &trennhalDLC}) {
        if (pack->holds(asset)) return pack->assetBundle.get();
    }
    return nullptr;
}

}  // namespace Tovrane

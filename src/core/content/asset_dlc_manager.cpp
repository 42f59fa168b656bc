#include "core/content/asset_dlc_manager.hpp"

#include "core/model/game_content.hpp"

namespace Tovrane {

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

#include "core/content/asset_dlc_manager.hpp"

namespace Tovrane {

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

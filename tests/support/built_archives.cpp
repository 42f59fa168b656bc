/*
 * Creates both content managers, then opens the main bundle and the two DLC packs from the Bundles
 * folder under the assets path. The managers must exist first, because the rest reaches them
 * through their static instances.
 */
#include "support/built_archives.hpp"

#include <algorithm>

#include "core/content/asset_bundle_manager.hpp"
#include "core/content/asset_dlc_manager.hpp"
#include "engine/files.hpp"
#include "engine/scene.hpp"

namespace Tovrane {

void openBuiltArchives() {
    const auto open = [](std::unique_ptr<const Engine::Archive>& archive, const std::filesystem::path& name) {
        if (archive) return;
        Log::guarded(
            [&] { archive = std::make_unique<Engine::Archive>(Engine::paths().assets / "Bundles" / name); });
    };
    Engine::scene().create<AssetBundleManager>();
    Engine::scene().create<AssetDLCManager>();
    open(AssetBundleManager::instance->assetBundle, AssetBundleManager::CALLS_BUNDLE_NAME);
    for (BundleDLC* pack :
         {&AssetDLCManager::instance->ostmereDLC, &AssetDLCManager::instance->trennhalDLC}) {
        open(pack->assetBundle, "DLC/" + pack->name);
        std::vector<BundleDLC*>& loaded = AssetDLCManager::instance->bundles;
        // A pack that failed to open stays out of the list, and the count keeps one that is
        // already there from being added twice.
        if (pack->isLoaded() && std::ranges::count(loaded, pack) == 0) loaded.push_back(pack);
    }
}

}  // namespace Tovrane

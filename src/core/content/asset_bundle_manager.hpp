#pragma once

#include <memory>

#include "core/content/app_singleton.hpp"
#include "engine/archive.hpp"

namespace Tovrane {

/// Loads, downloads and holds the archive of the calls' voices. Its start begins the run's content load.
class AssetBundleManager : public AppSingleton<AssetBundleManager> {
public:
    static constexpr const char* CALLS_BUNDLE_NAME = "calls";

    bool isLoaded() const { return assetBundle != nullptr; }

    Routine loadAssetBundles();
    /// Loads it too. The player is told of a failure.
    Routine downloadAssetBundle();

    /// Once loaded, it stays for the rest of the run.
    std::unique_ptr<const Engine::Archive> assetBundle;

private:
    void start() override;
};

}  // namespace Tovrane

#pragma once

#include <memory>

#include "core/content/app_singleton.hpp"
#include "engine/archive.hpp"

namespace Tovrane {

struct ArchiveSlot;

/// Loads, downloads and holds the archive of the calls' voices. Its start begins the run's content load.
class AssetBundleManager : public AppSingleton<AssetBundleManager> {
public:
    static constexpr const char* CALLS_BUNDLE_NAME = "calls";
    /// The download's receive buffer, in KiB.
    static constexpr std::size_t MAX_BUNDLE_SIZE = 85;

    bool isLoaded() const { return assetBundle != nullptr; }

    Routine loadAssetBundles();
    /// Loads it too. The player is told of a failure.
    Routine downloadAssetBundle();

    /// Once loaded, it stays for the rest of the run.
    std::unique_ptr<const Engine::Archive> assetBundle;
    bool isOnLoad = false;

private:
    void start() override;
    ArchiveSlot slot();
};

}  // namespace Tovrane

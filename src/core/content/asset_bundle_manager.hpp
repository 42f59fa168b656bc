#pragma once

#include <memory>

#include "core/content/app_singleton.hpp"
#include "engine/archive.hpp"

namespace Tovrane {

/// Holds the archive of the calls' voices.
class AssetBundleManager : public AppSingleton<AssetBundleManager> {
public:
    static constexpr const char* CALLS_BUNDLE_NAME = "calls";

    bool isLoaded() const { return assetBundle != nullptr; }

    /// Once loaded, it stays for the rest of the run.
    std::unique_ptr<const Engine::Archive> assetBundle;
};

}  // namespace Tovrane

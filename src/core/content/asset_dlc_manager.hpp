#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/content/app_singleton.hpp"
#include "engine/archive.hpp"

namespace Tovrane {

/// One content pack: further calls with their voices.
struct BundleDLC {
    /// Of its file, and of its download.
    std::string name;
    std::unique_ptr<const Engine::Archive> assetBundle;

    bool isLoaded() const { return assetBundle != nullptr; }
    bool holds(const std::string& asset) const { return isLoaded() && assetBundle->contains(asset); }
};

/// Loads, downloads and holds the content packs and finds assets in them, in Ostmere first.
class AssetDLCManager : public AppSingleton<AssetDLCManager> {
public:
    /// Downloads a pack that is not stored or not intact. One that fails does not hold up the other.
    Routine loadAll();

    bool isAssetExist(const std::string& asset) const { return holderOf(asset) != nullptr; }

    /// None when no pack holds the asset, or when it is of another kind.
    std::optional<std::string> getText(const std::string& asset) const;
    Engine::AudioClipPtr getClip(const std::string& asset) const;

    BundleDLC ostmereDLC{"ostmere"};
    BundleDLC trennhalDLC{"trennhal"};

private:
    void InitializeSingleton() override;
    const Engine::Archive* holderOf(const std::string& asset) const;
};

}  // namespace Tovrane

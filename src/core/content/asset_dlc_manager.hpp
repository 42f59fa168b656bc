#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/content/app_singleton.hpp"
#include "engine/archive.hpp"

namespace Tovrane {

struct ArchiveSlot;

/// One content pack: further calls with their voices.
struct BundleDLC {
    /// Of its file, and of its download.
    std::string name;
    /// The download's receive buffer, in KiB.
    std::size_t mbSize = kDefaultReceiveBuffer;
    std::unique_ptr<const Engine::Archive> assetBundle;
    bool isOnLoad = false;

    static constexpr std::size_t kDefaultReceiveBuffer = 85;

    bool isLoaded() const { return assetBundle != nullptr; }
    bool holds(const std::string& asset) const { return isLoaded() && assetBundle->contains(asset); }
};

/// Loads, downloads and holds the content packs and finds assets in them, in the order they were loaded.
class AssetDLCManager : public AppSingleton<AssetDLCManager> {
public:
    /// Downloads a pack that is not stored or not intact. One that fails does not hold up the other.
    Routine loadAll();

    bool isAssetExist(const std::string& asset) const { return holderOf(asset) != nullptr; }

    /// None when no pack holds the asset, or when it is of another kind.
    std::optional<std::string> getText(const std::string& asset) const;
    Engine::AudioClipPtr getClip(const std::string& asset) const;

    /// Loads the stored pack unless it is loaded or loading; a loaded one joins `bundles`.
    Routine loadBundle(BundleDLC& dlc);
    /// Loads it too.
    Routine downloadBundle(BundleDLC& dlc);
    /// Forgets the pack, and deletes its file.
    void deleteLocalAssetBundle(const std::string& bundleName);

    BundleDLC ostmereDLC{"ostmere"};
    BundleDLC trennhalDLC{"trennhal"};
    /// The loaded packs, in the order they were loaded.
    std::vector<BundleDLC*> bundles;

private:
    void InitializeSingleton() override;
    static ArchiveSlot slotOf(BundleDLC& dlc);
    /// A pack that this load or download has brought in joins the end of `bundles`.
    void joinIfNewlyLoaded(BundleDLC& dlc, bool wasLoaded);
    const Engine::Archive* holderOf(const std::string& asset) const;
};

}  // namespace Tovrane

#pragma once

#include <string>

#include "engine/scene_object.hpp"

namespace Tovrane {

/// Fetches the publisher's settings and banners for the next start, while the menu runs. They replace the
/// stored ones only when all have arrived.
///
/// The servers are the preferences "launcherAddr" and "storeGraphicAddr". Without the first it does nothing.
class LauncherDownloader : public Engine::SceneObject {
private:
    void onCreate() override;

    static Routine StartDownload(std::string settingsServer);
    /// Leaves no file when it fails.
    static Routine DownloadFileToTemp(std::string url, std::string fullFileName);
};

}  // namespace Tovrane

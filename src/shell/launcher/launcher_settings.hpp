#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrane {

/// One banner of the publisher screen.
struct StoreAppsIds {
    /// Fit for a path and an address.
    std::string id;
    /// Opened instead of the app's store page.
    std::string link;

    std::string pictureFileName() const { return id + ".jpg"; }
};

struct LauncherSettings {
    static constexpr const char* SETTINGS_FILE_FULLNAME = "launcherSettings.json";

    /// Holds the settings and pictures of the last complete fetch.
    static std::filesystem::path directory();

    /// None, after a warning, when the text is not such an object or an id is not a plain name.
    static std::optional<LauncherSettings> parse(std::string_view json);
    /// The stored settings, or the built-in ones when there are none that read.
    static LauncherSettings load();

    std::string publisherName;
    std::string publisherWebsite;
    /// Seconds.
    float timeToLoad = 0;
    std::vector<StoreAppsIds> storeAppsIds;
};

}  // namespace Tovrane

/*
 * Reads the publisher's settings from JSON, preferring the stored file to the built-in text.
 */
#include "shell/launcher/launcher_settings.hpp"

#include <nlohmann/json.hpp>

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/resources.hpp"

namespace Tovrane {

std::filesystem::path LauncherSettings::directory() {
    return Engine::paths().persistent / "Launcher";
}

std::optional<LauncherSettings> LauncherSettings::parse(std::string_view json) {
    try {
        const auto root = nlohmann::json::parse(json);
        LauncherSettings settings;
        // `at` throws when the key is missing, so the name here and each app's id are required.
        // The keys read with `value` fall back to a default.
        settings.publisherName = root.at("publisherName");
        settings.publisherWebsite = root.value("publisherWebsite", "");
        settings.timeToLoad = root.value("timeToLoad", 0.f);
        for (const auto& app : root.value("storeAppsIds", nlohmann::json::array_t())) {
            const StoreAppsIds entry{app.at("id"), app.value("link", "")};
            // The id becomes a file name and part of an address. A single bad one rejects the
            // whole text.
            if (!Files::isSafeId(entry.id)) throw std::runtime_error("an app's id is not a plain name");
            settings.storeAppsIds.push_back(entry);
        }
        return settings;
    } catch (const std::exception& error) {
        Log::warning("The publisher's settings cannot be used: {}", error.what());
        return std::nullopt;
    }
}

LauncherSettings LauncherSettings::load() {
    std::optional<LauncherSettings> stored;
    if (const auto file = directory() / SETTINGS_FILE_FULLNAME; Files::exists(file)) {
        Log::guarded([&] { stored = parse(Files::read(file)); });
    }
    // The built-in text has no fallback: if it did not parse, `value` would throw.
    return stored ? *stored : parse(Engine::resources().text("Launcher/launcherSettings")).value();
}

}  // namespace Tovrane

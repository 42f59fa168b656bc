#include <string>

#include "core/services/wendrax_manager.hpp"
#include "engine/archive.hpp"
#include "engine/files.hpp"
#include "fuzz/feeds/feeds.hpp"
#include "fuzz/feeds/world.hpp"
#include "shell/launcher/launcher_settings.hpp"

namespace Tovrane::Fuzz {
namespace {

using Testing::GameTest;

/// A downloaded archive of call voices or a content pack, and the entries that the game asks of it.
class ArchiveFeed : public World<GameTest> {
public:
    void feed(std::string_view input) override {
        const auto file = home.path() / "pack";
        Files::write(file, std::string(input));
        try {
            const Engine::Archive archive(file);
            for (const char* name : {"call", "voice", "calls", "fuzz"}) {
                archive.text(name);
                archive.clip(name);
            }
        } catch (const Files::Error&) {
        }
    }
};

/// A file of texts, as a call's folder brings it to add to the language's.
class LanguageFeed : public World<GameTest> {
public:
    LanguageFeed() { createServices(); }

    void feed(std::string_view input) override {
        const auto file = home.path() / "texts.txt";
        Files::write(file, std::string(input));
        try {
            WendraxManager::addDictionary(file);
            for (const auto& [key, text] : WendraxManager::deserializeDict(file)) {
                require(WendraxManager::Get(key) == text || key.empty(), "an added text is given by its key");
                WendraxManager::Get(key, "value");
            }
        } catch (const Files::Error&) {
        }
    }
};

/// The publisher's settings, as the launcher stored them from its last fetch.
class PublisherFeed : public World<GameTest> {
public:
    void feed(std::string_view input) override {
        Files::write(LauncherSettings::directory() / LauncherSettings::SETTINGS_FILE_FULLNAME,
                     std::string(input));
        for (const StoreAppsIds& app : LauncherSettings::load().storeAppsIds) {
            require(Files::isSafeId(app.id), "an app's id is fit for a path");
            app.pictureFileName();
        }
    }
};

}  // namespace

const std::array<FeedKind, 3> kContentFeeds{{{"archive", makeOf<ArchiveFeed>},
                                             {"language", makeOf<LanguageFeed>},
                                             {"publisher", makeOf<PublisherFeed>}}};

}  // namespace Tovrane::Fuzz

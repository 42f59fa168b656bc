/*
 * Feeds the texts that the game keeps or takes from its player: saves, profiles and console lines.
 * The save and the profile go round in a circle: read the input, write out what was read, then
 * read that again. A refusal at the first reading is an allowed end, while the same exception at
 * the second is a fault and aborts through require(). The console has no such circle; its lines
 * only have to run without a crash.
 */
#include <string>

#include "campaign/player_profile.hpp"
#include "campaign/player_profile_manager.hpp"
#include "campaign/scenario.hpp"
#include "citymap/client/map_downloader.hpp"
#include "core/model/save_paths.hpp"
#include "core/model/xml_record.hpp"
#include "engine/files.hpp"
#include "engine/text.hpp"
#include "fuzz/feeds/feeds.hpp"
#include "fuzz/feeds/world.hpp"
#include "shell/console/console_manager.hpp"
#include "support/city_game_test.hpp"
#include "support/duty_test.hpp"

namespace Tovrane::Fuzz {
namespace {

using Testing::CityGameTest;
using Testing::DutyTest;
using Testing::GameTest;

/// A city game's save, as the management reads it to go on, bringing an old one up to date. What it reads, it
/// writes so that it reads back the same.
class SaveFeed : public World<CityGameTest> {
public:
    void feed(std::string_view input) override {
        const auto file = SavePaths::freeGame("gridtown");
        Files::write(file, std::string(input));
        try {
            // When load() throws, nothing is assigned, so levelData still holds what it held
            // before this input.
            GameManager::instance->levelData = LevelData::load(file);
        } catch (const DamagedSaveError&) {
            return;
        }
        GameManager::instance->checkIfOldSave();
        // The text to compare with is taken after the old save has been brought up to date, not
        // from the input. An old or oddly laid out save may well be written differently from how
        // it came, but from here on the text has to stay the same.
        const std::string written = GameManager::instance->levelData->toXml();
        Files::write(file, written);
        try {
            require(LevelData::load(file)->toXml() == written, "a save reads back as it was written");
        } catch (const DamagedSaveError& error) {
            require(false,
                    std::string("a save that was read can be read again once written: ") + error.what());
        }
    }
};

/// The player's profile, read at the start and kept across the campaign.
class ProfileFeed : public World<GameTest> {
public:
    ProfileFeed() { createServices(); }

    void feed(std::string_view input) override {
        const auto file = PlayerProfile::file();
        Files::write(file, std::string(input));
        // Drops the profile of the input before, so that the checks below see only what this file
        // gave.
        PlayerProfileManager::profileInstance.reset();
        try {
            PlayerProfileManager::Load(file);
        } catch (const XmlError&) {
            return;
        }
        for (const auto& city : PlayerProfileManager::profile().campaign.levelList) {
            PlayerProfileManager::isNewCityUnlocked(*city);
        }
        require(PlayerProfileManager::profile().Save(), "a profile that was read can be stored");
        // Without this the profile in memory would still be there, and the second Load() would not
        // have to rebuild it from the stored file alone.
        PlayerProfileManager::profileInstance.reset();
        try {
            PlayerProfileManager::Load(file);
        } catch (const XmlError& error) {
            require(false, std::string("a profile that was read can be read again once stored: ") +
                               error.what() + "\n" + Files::read(file));
        }
    }
};

/// Lines typed into the developer console, in the game scene with the grid town.
class ConsoleFeed : public World<DutyTest> {
public:
    // Both scenes are defined before the first is loaded, and each adds its own console. If a line
    // moves the game to the other scene, feed() still finds a console there for the next line.
    ConsoleFeed() {
        Engine::scene().define("Game", [this] {
            openGameScene();
            addConsole();
        });
        Engine::scene().define("Menu", [] {
            createServices();
            addConsole();
        });
        Engine::scene().load("Game");
        step();
    }

    void feed(std::string_view input) override {
        // The input "a\nb" is submitted as two lines with a step after each, so the second meets
        // the game as the first has left it.
        for (const std::string& line : Text::split(input, '\n')) {
            ConsoleManager::instance->inputField = line;
            ConsoleManager::instance->Submit();
            // Keeps the output from piling up over the lines and inputs of a long run.
            ConsoleManager::instance->message.clear();
            step();
        }
    }

private:
    static void addConsole() {
        Engine::scene().create<MapDownloader>();
        Engine::scene().create<ConsoleManager>();
    }
};

}  // namespace

const std::array<FeedKind, 3> kStoredFeeds{
    {{"save", makeOf<SaveFeed>}, {"profile", makeOf<ProfileFeed>}, {"console", makeOf<ConsoleFeed>}}};

}  // namespace Tovrane::Fuzz

/*
 * Answers the menu's questions about saved games from file names and presence alone, and creates
 * or removes the files. The story and the daily routine keep one file per city, while a
 * single-city run counts as saved when either its checkpoint or its last save is there. The
 * content-pack checks join that knowledge with a switch per pack in the preferences, and one of
 * them writes that switch.
 */
#include "shell/menu/saved_games.hpp"

#include <algorithm>
#include <span>

#include "campaign/player_profile.hpp"
#include "core/model/level_data.hpp"
#include "core/model/save_paths.hpp"
#include "core/services/preferences.hpp"
#include "engine/files.hpp"
#include "engine/preference_store.hpp"
#include "shell/console/console_manager.hpp"

namespace Tovrane::SavedGames {
namespace {

constexpr std::array kSaveFolders{"Career", "FreeGames", "Stories"};

struct Pack {
    const char* seenKey;
    std::span<const std::string_view> cities;

    bool isSeen() const { return Engine::prefs().getSwitch(seenKey); }
};

constexpr std::array kPacks{Pack{Preferences::seenOSTMKey, PlayerProfile::ostmCities},
                            Pack{Preferences::seenTRNHKey, PlayerProfile::trnhCities}};

// Free games are not asked about, so a pack's city played only that way still counts as unplayed.
bool isPlayed(std::string_view cityId) {
    return std::ranges::any_of(
        std::array{CareerModes::UNIQUE, CareerModes::DAILYROUTINE, CareerModes::SINGLECITY},
        [&](CareerModes way) { return exists(way, std::string(cityId)); });
}

}  // namespace

// Folders that already exist are left as they are, so this may run again at no cost.
void createFolders() {
    for (const char* folder : kSaveFolders) {
        std::filesystem::create_directories(Engine::paths().persistent / folder);
    }
    std::filesystem::create_directories(Engine::paths().persistent / "Screenshots");
}

bool anyToContinue() {
    return std::ranges::any_of(kSaveFolders, [](const char* folder) {
        return std::ranges::any_of(Files::list(Engine::paths().persistent / folder),
                                   [](const auto& file) { return file.extension() == ".xml"; });
    });
}

// Any way but the story gets the daily-routine path, so callers must sort out single-city runs
// first, as exists() and remove() do.
std::filesystem::path campaignSave(CareerModes way, const std::string& cityId) {
    return way == CareerModes::UNIQUE ? SavePaths::story(cityId) : SavePaths::dailyRoutine(cityId);
}

bool exists(CareerModes way, const std::string& cityId) {
    if (way != CareerModes::SINGLECITY) return Files::exists(campaignSave(way, cityId));
    return Files::exists(SavePaths::oneCityCheckpoint(cityId)) ||
           Files::exists(SavePaths::oneCityLastSave(cityId));
}

void remove(CareerModes way, const std::string& cityId) {
    if (way == CareerModes::SINGLECITY) {
        ConsoleManager::deleteFiles(SavePaths::oneCityCheckpoint(cityId).parent_path());
    } else {
        // A save that is already gone is no error here.
        std::filesystem::remove(campaignSave(way, cityId));
    }
}

bool isUndiscovered(const std::string& cityId) {
    return std::ranges::any_of(kPacks, [&](const Pack& pack) {
        return !pack.isSeen() && std::ranges::count(pack.cities, cityId) > 0 && !isPlayed(cityId);
    });
}

bool hasUndiscoveredContent() {
    // A pack whose cities have all been played is marked as seen on the way.
    return std::ranges::any_of(kPacks, [](const Pack& pack) {
        // The switch comes first, as it spares the file lookups for a pack already seen.
        if (pack.isSeen()) return false;
        // With two of three cities played this returns true and the switch stays off; with all
        // three played the switch is set and the next pack is tried. The search ends at the first
        // pack with an unplayed city, so packs after it are not marked in that call.
        if (!std::ranges::all_of(pack.cities, isPlayed)) return true;
        Engine::prefs().setSwitch(pack.seenKey, true);
        return false;
    });
}

}  // namespace Tovrane::SavedGames

#pragma once

#include "campaign/player_profile.hpp"
#include "core/model/save_paths.hpp"
#include "engine/launch_reset.hpp"

namespace Tovrane {

/// Loads or creates the player profile, which then lives for the whole run of the app.
class PlayerProfileManager {
public:
    /// Empty until setPlayerProfile has run.
    static inline std::shared_ptr<PlayerProfile> profileInstance;

    /// The profile, loaded first if need be.
    static PlayerProfile& profile();

    /// Loads the stored profile, or makes a new one. An unreadable file is set aside, never overwritten.
    static void setPlayerProfile();
    /// Throws XmlError.
    static void Load(const std::filesystem::path& path);
    static void createNewPlayerProfile(std::vector<Achievement> achievementsList = {});
    /// Brings an older profile's city list in line with the current campaign.
    static void checkScenarioDifference();

    /// Whether `city` has been completed, so that a city inserted after it starts unlocked.
    static bool isNewCityUnlocked(const Scenario& city);
    /// Whether a story or daily-routine save has reached its goal; an unreadable one has not.
    static bool isPreviousCityCompleted(const std::filesystem::path& path);
    /// The text of the first element `firstFollow`, or of the next `secondFollow` from there on; empty when
    /// there is none or the file cannot be read.
    static std::string getFromXML(const std::filesystem::path& path, const std::string& firstFollow,
                                  const std::string& secondFollow = {});

    static std::filesystem::path oneCityDirectory() { return SavePaths::oneCityDirectory(); }
    static std::filesystem::path oneCityLastSave(const std::string& cityId) {
        return SavePaths::oneCityLastSave(cityId);
    }
    static std::filesystem::path oneCityCheckpoint(const std::string& cityId) {
        return SavePaths::oneCityCheckpoint(cityId);
    }

private:
    static inline const Engine::LaunchReset launchReset_{profileInstance};
};

}  // namespace Tovrane

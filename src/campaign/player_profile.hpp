#pragma once

#include "campaign/achievement.hpp"
#include "campaign/campaign.hpp"

#include <array>
#include <filesystem>
#include <string_view>

namespace Tovrane {

/// What outlives a single city game: above all, which campaign cities are unlocked.
class PlayerProfile {
public:
    using Cities = std::vector<std::shared_ptr<Scenario>>;

    /// The campaign cities of the two content packs.
    static constexpr std::array<std::string_view, 2> ostmCities{"campaign_miami", "158809705"};
    static constexpr std::array<std::string_view, 2> trnhCities{"150921144", "campaign_detroit"};

    static constexpr const char* kRoot = "PlayerProfile";

    static std::filesystem::path file();

    /// The city list of a new profile: in campaign order, with only the first unlocked.
    static Cities CreateScenario();
    static bool isPackCity(std::string_view cityId);

    /// On failure the old file stays, the player is told and the answer is false.
    bool Save();
    /// Fills an empty achievement list from the achievement table, and saves.
    void checkAchievements();
    /// The first of the list with that id; none when the list lacks it.
    Achievement* getAchivBId(const std::string& Id);

    void describe(XmlRecord& xml);

    int experience = 0;
    Campaign campaign;
    /// Left out of the file while empty.
    std::vector<Achievement> achievementList;
    bool tutorialPassed = false;
};

}  // namespace Tovrane

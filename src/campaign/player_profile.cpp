/*
 * Describes, writes and fills the profile that outlives a city game. One describe serves both Save
 * and the loading in PlayerProfileManager, so each field is named once for both directions. A new
 * profile takes its cities from CreateScenario, the same list that older profiles are compared
 * with.
 */
#include "campaign/player_profile.hpp"

#include <algorithm>

#include "campaign/achievement_manager.hpp"
#include "core/model/save_failure.hpp"
#include "core/model/xml_record.hpp"
#include "engine/files.hpp"

namespace Tovrane {

std::filesystem::path PlayerProfile::file() {
    return Engine::paths().persistent / "PlayerProfile.xml";
}

PlayerProfile::Cities PlayerProfile::CreateScenario() {
    // The position counts: checkScenarioDifference compares stored lists with this one place by
    // place.
    constexpr auto kCampaignOrder = std::to_array<std::pair<const char*, const char*>>({
        {"Kapolei", "150921582"},
        {"Miami", "campaign_miami"},
        {"Albuquerque", "151364049"},
        {"Anchorage", "150921144"},
        {"Chicago", "153388690"},
        {"Detroit", "campaign_detroit"},
        {"San Francisco", "26819236"},
        {"New York", "61785451"},
        {"Boston", "158809705"},
        {"Washington", "158368533"},
    });

    Cities cities;
    for (const auto& [name, id] : kCampaignOrder) cities.push_back(std::make_shared<Scenario>(name, id));
    cities.front()->unlock();
    return cities;
}

bool PlayerProfile::isPackCity(std::string_view cityId) {
    return std::ranges::count(ostmCities, cityId) + std::ranges::count(trnhCities, cityId) > 0;
}

bool PlayerProfile::Save() {
    try {
        // The text is complete before the write begins, so an error while describing leaves the
        // file untouched.
        Files::write(file(), XmlRecord::write(kRoot, [this](XmlRecord& xml) { describe(xml); }));
    } catch (const std::exception& error) {
        reportSaveFailure(error);
        return false;
    }
    return true;
}

void PlayerProfile::checkAchievements() {
    if (!achievementList.empty()) return;
    achievementList = AchievementManager::table().values();
    Save();
}

Achievement* PlayerProfile::getAchivBId(const std::string& Id) {
    // The pointer leads into the vector and is good only until the list is refilled or grows.
    const auto found = std::ranges::find(achievementList, Id, &Achievement::id);
    return found == achievementList.end() ? nullptr : &*found;
}

void PlayerProfile::describe(XmlRecord& xml) {
    xml.field("experience", experience);
    xml.field("campaign", campaign);
    // While reading, the list is still empty, so the size may decide only when writing.
    if (xml.reading() || !achievementList.empty())
        xml.list("achievementList", "Achievement", achievementList);
    xml.field("tutorialPassed", tutorialPassed);
}

}  // namespace Tovrane

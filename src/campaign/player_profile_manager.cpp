/*
 * Gets the player profile into memory, from its file or newly made, and mends the city list of an
 * older one. profile() triggers this on first use through setPlayerProfile, which tries Load and
 * falls back to createNewPlayerProfile. Load ends with checkScenarioDifference, which inserts pack
 * cities where they are lacking and reads the saves of the city before to decide on their lock.
 */
#include "campaign/player_profile_manager.hpp"

#include <pugixml.hpp>

#include "core/model/xml_record.hpp"
#include "core/services/preferences_edit.hpp"
#include "engine/files.hpp"
#include "engine/text.hpp"

namespace Tovrane {

PlayerProfile& PlayerProfileManager::profile() {
    if (!profileInstance) setPlayerProfile();
    return *profileInstance;
}

void PlayerProfileManager::setPlayerProfile() {
    const auto file = PlayerProfile::file();
    if (Files::exists(file)) {
        try {
            Load(file);
            return;
        } catch (const XmlError& error) {
            Log::error("The player profile cannot be read and is kept as {}: {}",
                       Files::setAside(file).string(), error.what());
        }
    }
    createNewPlayerProfile();
}

void PlayerProfileManager::Load(const std::filesystem::path& path) {
    Log::info("Loading PlayerProfile from: {}", path.string());
    // Read into a separate object, so a file that throws halfway leaves profileInstance as it was.
    auto loaded = std::make_shared<PlayerProfile>();
    XmlRecord::readFile(path, PlayerProfile::kRoot, [&](XmlRecord& xml) { loaded->describe(xml); });
    if (loaded->campaign.levelList.empty()) throw XmlError("it lists no city");

    // Must be set before the check below, which calls profile(); with no instance that would start
    // loading all over again.
    profileInstance = std::move(loaded);
    if (!PreferencesEdit::instance || !PreferencesEdit::instance->modScenario) checkScenarioDifference();
}

void PlayerProfileManager::createNewPlayerProfile(std::vector<Achievement> achievementsList) {
    profileInstance = std::make_shared<PlayerProfile>();
    profileInstance->campaign.levelList = PlayerProfile::CreateScenario();
    profileInstance->achievementList = std::move(achievementsList);
    profileInstance->Save();
}

void PlayerProfileManager::checkScenarioDifference() {
    const auto reference = PlayerProfile::CreateScenario();
    auto& cities = profile().campaign.levelList;

    bool changed = false;
    // Suppose the stored list runs Kapolei, Albuquerque. At place 1 the reference has Miami, a
    // pack city, so Miami is inserted there; Albuquerque moves to place 2, where it matches on the
    // next pass.
    for (std::size_t i = 0; i < reference.size() && i < cities.size(); ++i) {
        if (cities[i]->cityId == reference[i]->cityId) continue;

        changed = true;
        const auto position = cities.begin() + static_cast<std::ptrdiff_t>(i);
        if (PlayerProfile::isPackCity(cities[i]->cityId)) {
            cities.erase(position);
        } else if (PlayerProfile::isPackCity(reference[i]->cityId)) {
            // The first city is never of a pack, so there is one before this.
            reference[i]->locked = !isNewCityUnlocked(*cities[i - 1]);
            cities.insert(position, reference[i]);
        }
    }
    // A list of nothing but misplaced pack cities would be stored empty, and then no longer read.
    if (cities.empty()) cities = reference;
    if (changed) profileInstance->Save();
}

bool PlayerProfileManager::isNewCityUnlocked(const Scenario& city) {
    // A locked city cannot have been completed, so its saves are not read. The id becomes part of
    // a path below and is checked first.
    if (city.locked || !Files::isSafeId(city.cityId)) return false;
    return isPreviousCityCompleted(SavePaths::story(city.cityId)) ||
           isPreviousCityCompleted(SavePaths::dailyRoutine(city.cityId));
}

bool PlayerProfileManager::isPreviousCityCompleted(const std::filesystem::path& path) {
    // Reaching the goal exactly is enough: 5 duties done of 5 count. When either number is
    // missing, the goal is not reached.
    const auto hasReached = [&](const char* counter, const char* goal) {
        const auto reached = Text::parseDouble(getFromXML(path, "globalStatistics", counter));
        const auto needed = Text::parseDouble(getFromXML(path, goal));
        return reached && needed && *reached >= *needed;
    };

    // Only the save's own folder counts: the data folder's path may hold either word.
    const auto folder = path.parent_path().filename();
    // A story save is measured by its duties, a daily routine by its reputation.
    if (folder == "Stories") return hasReached("dutiesDone", "endCityAfterDuties");
    return folder == "Career" && hasReached("reputation", "reputationBorder");
}

std::string PlayerProfileManager::getFromXML(const std::filesystem::path& path,
                                             const std::string& firstFollow,
                                             const std::string& secondFollow) {
    pugi::xml_document document;
    if (!document.load_file(path.c_str())) return {};

    bool pastFirst = false;
    // The nodes are visited in document order, and pastFirst stays set once the first name is met.
    // The second name therefore need not lie inside the first element; the next one after its
    // start is taken. Without a second name the first match ends the search.
    const auto isWanted = [&](const pugi::xml_node& node) {
        if (pastFirst) return node.name() == secondFollow;
        pastFirst = node.name() == firstFollow;
        return pastFirst && secondFollow.empty();
    };
    // When nothing matched, the node is null and pugixml gives an empty text for it.
    return document.find_node(isWanted).text().get();
}

}  // namespace Tovrane

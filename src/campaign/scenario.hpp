#pragma once

#include <memory>
#include <string>
#include <vector>

#include "campaign/scenario_end_conditions.hpp"
#include "engine/signal.hpp"

namespace Tovrane {

class LevelData;
class XmlRecord;

/// A city of the campaign, as the player profile knows it.
class Scenario {
public:
    Scenario() = default;
    Scenario(std::string name, std::string id) : cityName(std::move(name)), cityId(std::move(id)) {}

    /// Both tell the menu, whose entry for the city shows or hides its lock at once.
    void unlock();
    void Lock();
    /// Raised by `unlock` and `Lock` with the city whose lock changed.
    static Engine::Signal<const Scenario&>& lockChanged();

    /// Only the name, the map and the lock are stored.
    void describe(XmlRecord& xml);

    std::string cityName;
    std::string cityId;
    bool locked = true;

    // Not stored: what a run of the campaign may note beside the city.
    ScenarioEndConditions endConditions;
    std::vector<std::string> conversationsIDs;
    std::vector<std::string> unlockedVehicles;
    std::vector<std::string> unlockedEquipment;
    std::shared_ptr<LevelData> baseLevelData;
    std::shared_ptr<LevelData> playerLavelData;
    std::string quest;
};

}  // namespace Tovrane

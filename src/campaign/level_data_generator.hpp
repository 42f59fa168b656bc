#pragma once

#include <memory>
#include <string>

namespace Tovrane {

class LevelData;
class PoliceSquad;

/// Makes the state that a city game starts from. Needs the catalogues and the loaded city map.
class LevelDataGenerator {
public:
    /// The current city's hand-made data when its campaign is being played, else the free-play data.
    static std::shared_ptr<LevelData> getLevelData();
    /// Free play: everything follows from the city level in the map file.
    static std::shared_ptr<LevelData> generateDefaultData();
    /// A campaign city's hand-made data for the current way of play. Throws for any other id.
    static std::shared_ptr<LevelData> generateCity(const std::string& cityId);

    /// Adds a squad of one new vehicle and up to `maxMembers` new members of its service.
    static std::shared_ptr<PoliceSquad> generateRandomSquad(LevelData& ld, const std::string& type,
                                                            int maxMembers);
    /// Adds a building for each police station, hospital and fire station of the loaded map.
    static void makeInfrastructure(LevelData& ld);
    /// Mutes search incidents until the search tutorial is completed.
    static void resetSearchReportsPopularity(LevelData& ld);
    static void createDetectiveSquad(LevelData& ld);
};

}  // namespace Tovrane

/*
 * Prepares a city game between duties, with an empty LevelData that a test fills and a town that
 * it can load on demand.
 */
#pragma once

#include "citymap/city_data.hpp"
#include "citymap/map_files.hpp"
#include "core/duty/game_manager.hpp"
#include "core/foundation/prefabs_database.hpp"
#include "core/model/game_content.hpp"
#include "core/model/level_data.hpp"
#include "core/services/preferences.hpp"
#include "support/game_test.hpp"
#include "support/grid_town.hpp"

namespace Tovrane::Testing {

/// The catalogues and an empty city game, between duties.
class CityGameTest : public GameTest {
protected:
    // The GameTest constructor has already launched the runtime, so scene objects can be created
    // here at once.
    CityGameTest() {
        createServices();
        Preferences::cityID = "gridtown";
        Engine::scene().create<PrefabsDatabase>();
        Engine::scene().create<GameContent>();
        Engine::scene().create<GameManager>().levelData = std::make_shared<LevelData>();
    }

    /// Loads the grid town's map under that city id.
    static void enterCity(const std::string& cityId) {
        // Must come before the load: it writes the file that mapFilePath names, and makes cityId
        // the current city.
        GridTown::install(cityId);
        Engine::scene().create<CityData>().LoadMapOptWrapped(mapFilePath(cityId));
    }

    static LevelData& game() { return LevelData::require(); }
    static GameContent& content() { return *GameContent::instance; }
};

}  // namespace Tovrane::Testing

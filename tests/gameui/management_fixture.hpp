/*
 * Opens the game scene in a small town and gives tests short ways to its managers and content.
 * openGame must run first, because the accessors dereference the shared instances without a check.
 */
#pragma once

#include "campaign/level_data_generator.hpp"
#include "core/duty/game_manager.hpp"
#include "core/model/game_content.hpp"
#include "core/model/level_data.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/tip_manager.hpp"
#include "gameui/game_scene_controller.hpp"
#include "gameui/management/managment_manager.hpp"
#include "support/game_test.hpp"
#include "support/grid_town.hpp"

namespace Tovrane::Testing {

/// The whole game scene in the grid town, without tips.
class ManagementFixture : public GameTest {
protected:
    /// Builds the scene and runs its loader to the end.
    void openGame(bool withTutorial = false) {
        GridTown::install();
        Preferences::showTotd = false;
        Engine::scene().define("Game", buildGameScene);
        Engine::scene().load("Game");
        step();
        // Overwritten with the argument between the two steps, so a value set by a test beforehand
        // does not last.
        Preferences::showTutorial = withTutorial;
        step();
        // On failure this returns from openGame alone, and the calling test goes on.
        ASSERT_TRUE(runUntil([] { return !TipManager::instance->loader; }));
    }

    /// Leaves no squads, stock or recruits, and that much cash.
    static void startFromNothing(int cash) {
        game().squads.clear();
        game().unassignedVehicle.clear();
        game().unassignedPoliceman.clear();
        game().unassignedEquipent.clear();
        game().recruitablePoliceman.clear();
        game().cash = cash;
        // The lists were changed without the screen's knowledge, so it has to be filled again.
        // Buildings are left as they are.
        screen().fillScreen();
    }

    static ManagmentManager& screen() { return *ManagmentManager::instance; }
    static LevelData& game() { return LevelData::require(); }
    static PopUpManager& box() { return *PopUpManager::instance; }
    static auto vehicleType(const std::string& id) { return GameContent::instance->getVehicleTypeById(id); }
    static auto equipmentType(const std::string& id) {
        return GameContent::instance->getEquipmentTypeById(id);
    }
};

}  // namespace Tovrane::Testing

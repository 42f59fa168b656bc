#pragma once

#include "core/duty/game_manager.hpp"
#include "core/model/level_data.hpp"
#include "field/scene/event_scene.hpp"
#include "field/units/police_base.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"
#include "support/fake_screens.hpp"
#include "support/game_test.hpp"
#include "support/grid_town.hpp"

namespace Tovrane::Testing {

/// The game scene without a window: the rules, the grid town, and a free game on difficulty 1 that has no
/// squads or buildings yet and brings neither calls nor random incidents. It starts between duties.
///
///     startEmptyDuty();
///     const auto car = addUnit("ve_polcar", GridTown::crossing(4, 4));
///     const auto party = addIncident("rep_loud_party", GridTown::crossing(8, 4));
///     car->GoToReport(*party->marker());
///     EXPECT_TRUE(runUntil([&] { return !party->marker(); }, 200));
class DutyTest : public GameTest {
protected:
    /// With `Real`, the test creates the controller that supplies the incident window's template.
    enum class Windows { Fake, Real };

    explicit DutyTest(Windows windows = Windows::Fake);

    /// Builds the scene again, after `relaunch`.
    void openGameScene(Windows windows = Windows::Fake);

    static GameManager& duty() { return *GameManager::instance; }
    static LevelData& game() { return *duty().levelData; }

    /// A squad of the city game, for the next deployment.
    static std::shared_ptr<PoliceSquad> addSquad(const std::string& vehicle, int members = 2);
    /// The town's stations and its hospital, which take prisoners and patients.
    static void addBuildings();
    /// Presses the deploy button and waits for the overlay to go, accepting an event's warning. A game
    /// without squads first gets a police car, an ambulance and a fire truck.
    void deploy();
    /// Deploys and starts the clock.
    void startDuty();
    /// Starts the clock without a deployment, so with no unit on the map.
    void startEmptyDuty();
    /// Ends the duty and waits for the settlement.
    void settle();

    /// A new squad of the city game with its unit, on patrol at `place`.
    static Ref<PoliceBase> addUnit(const std::string& vehicle, Vec2 place, int members = 2);
    /// An incident from the table, on the map at `place` and in the queue.
    static std::shared_ptr<ReportInstance> addIncident(const std::string& typeId, Vec2 place);
    static std::shared_ptr<ReportInstance> addIncident(ReportType type, Vec2 place);

    /// Runs that many game seconds, at whatever speed is in force. Fails the test if the clock stands still.
    void runGame(float seconds);

    FakeTutorial lesson;
    FakeDutyScreen screen;
};

}  // namespace Tovrane::Testing

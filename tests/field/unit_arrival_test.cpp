/*
 * Sends units on random trips at many frame rates and game speeds and checks that none gets stuck
 * or overshoots its goal forever. The constructor loads a map and sets the speed, the test starts
 * all trips at once and stores one condition for each, and unmet() then runs the duty until every
 * condition has held once or patience ends. A failure therefore lists the trips that did not
 * arrive.
 */
#include <cstdlib>
#include <tuple>

#include "citymap/city_data.hpp"
#include "citymap/map_files.hpp"
#include "engine/random.hpp"
#include "field/unit_fixture.hpp"
#include "mapservice/practice_map.hpp"

namespace Tovrane::Testing {
namespace {

/// Frames per second and game speed.
using Pace = std::tuple<int, float>;

/// On the practice map, or on the map file that DOSPELIN_TEST_MAP names.
class UnitArrival : public UnitTest, public testing::WithParamInterface<Pace> {
protected:
    UnitArrival() {
        const char* otherMap = std::getenv("DOSPELIN_TEST_MAP");
        if (!otherMap) MapService::writePracticeMap(mapsFolder(), "practice");
        // Clears just the CityMap part of the shared city data, so that loading starts from an
        // empty map while the rest of the object stays.
        static_cast<CityMap&>(*CityData::instance) = {};
        CityData::instance->LoadMapOptWrapped(otherMap ? otherMap : mapFilePath("practice"));
        // Lookup by type works because Pace holds exactly one float.
        duty().timeSpeed = std::get<float>(GetParam());
    }

    /// Mostly off the road, and at times out of the city.
    static Vec2 anywhere() { return {Engine::random().range(-10, 210), Engine::random().range(-10, 210)}; }

    /// Steps until every goal has been met once, and returns the names of those that never were.
    std::vector<std::string> unmet(std::map<std::string, std::function<bool()>> goals) {
        constexpr float kPatience = 600;  // game seconds
        const float frame = 1.f / static_cast<float>(std::get<int>(GetParam()));
        // Time is counted in game seconds. At 15 frames a second and a speed of 2, for instance, a
        // step is worth about 0.133, so the loop gives up after some 4500 steps.
        for (double spent = 0; !goals.empty() && spent < kPatience; spent += frame * duty().timeSpeed) {
            step(1, frame);
            // A goal is struck out the first time it holds, since a unit may move on afterwards.
            // The map was passed by value, so the caller's goals are untouched.
            std::erase_if(goals, [](const auto& goal) { return goal.second(); });
        }
        std::vector<std::string> names;
        names.reserve(goals.size());
        for (const auto& goal : goals) names.push_back(goal.first);
        return names;
    }
};

TEST_P(UnitArrival, AUnitSentAnywhereArrives) {
    std::map<std::string, std::function<bool()>> goals;
    for (const std::string vehicle : {"ve_polbike", "ve_polheli"}) {
        // The second case starts the unit on its goal, where a trip of no length must still end in
        // an arrival.
        for (const bool standsThere : {false, true}) {
            const std::string trip = vehicle + (standsThere ? " already at " : " sent to ");
            const auto unitFor = [&](Vec2 goal) { return addUnit(vehicle, standsThere ? goal : anywhere()); };

            const auto marker = addIncident(endlessJob(), anywhere())->marker();
            const auto worker = unitFor(marker->position());
            worker->GoToReport(*marker);
            // The conditions run after the loop has ended, so they capture their units by value.
            goals[trip + "an incident"] = [worker] { return stateOf(worker) == "ONSITE"; };

            const auto station = addBuilding("police", anywhere());
            const auto carrier = unitFor(station->position());
            loadPrisoner(*carrier);
            carrier->behaviour.getState().goToBase(station->position());
            goals[trip + "a building"] = [carrier, station] {
                return !carrier->hasCargo() && distance(carrier->position(), station->position()) < 2;
            };

            // The point is taken from the road network so that the bike can reach it exactly, as
            // the tight limit of 0.2 demands.
            const Vec2 node = ReportBase::getNearestPath(anywhere());
            const auto driver = unitFor(node);
            driver->GoToPoint(node);
            goals[trip + "a point"] = [driver, node] {
                // The state alone would not do, as a unit is in PATROL before its trip too.
                return stateOf(driver) == "PATROL" && distance(driver->position(), node) < 0.2f;
            };
        }
    }

    // This incident is on the run from the start, so the car must catch up with a moving goal.
    ReportType fleeing = endlessJob();
    fleeing.onRunAlready = 1;
    fleeing.maxSpeed = 70;
    const auto thief = addIncident(fleeing, ReportBase::getNearestPath({60, 60}));
    const auto pursuer = addUnit("ve_polcar", ReportBase::getNearestPath({45, 45}));
    pursuer->GoToReport(*thief->marker());
    goals["a chase"] = [pursuer] { return stateOf(pursuer) == "ONSITE"; };

    EXPECT_THAT(unmet(goals), testing::IsEmpty());
}

// Three frame rates times five speeds give 15 runs of the test.
INSTANTIATE_TEST_SUITE_P(AtEveryPace, UnitArrival,
                         testing::Combine(testing::Values(15, 30, 120),
                                          testing::Values(GameSpeed::kSlow, GameSpeed::kNormal,
                                                          GameSpeed::kFast, GameSpeed::kFastest,
                                                          GameSpeed::kDeployment)));

}  // namespace
}  // namespace Tovrane::Testing

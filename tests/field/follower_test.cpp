/*
 * Checks what a unit's follower does with a route handed to it instead of one it searched for.
 */
#include "field/unit_fixture.hpp"
#include "field/units/movement/ground_follower.hpp"

#include <stdexcept>

namespace Tovrane::Testing {
namespace {

using GridTown::crossing;

using Followers = UnitTest;

TEST_F(Followers, ARouteGivenOutrightIsDrivenToItsEndWithTheArrivalActionOfTheTrip) {
    const auto truck = addUnit("ve_firetruck", crossing(4, 4));
    auto& driver = dynamic_cast<GroundFollower&>(*truck->Follower());
    bool arrived = false;
    driver.GoTo(crossing(20, 20), [&] { arrived = true; });
    const std::vector<Vec2> route{crossing(4, 4), crossing(6, 4), crossing(6, 6)};
    // The route replaces the one GoTo is still searching for but keeps its arrival action. The
    // late search result must be dropped, or it would overwrite myPath.
    driver.GoByPath(route);

    ASSERT_TRUE(runUntil([&] { return arrived; }, 30));
    EXPECT_LT(distance(truck->position(), crossing(6, 6)), BaseFollower::kReachDistance);
    EXPECT_EQ(driver.myPath, route);
    EXPECT_TRUE(wasLogged("Had to fail OnPathSearchComplete")) << "the search of the trip was dropped";
}

TEST_F(Followers, OnlyARoadFollowerTakesARouteGivenOutright) {
    const auto plane = addUnit("ve_fireplane", crossing(4, 4));
    // A plane's follower offers the same call but rejects it with a logic_error.
    EXPECT_THROW(plane->Follower()->GoByPath({crossing(6, 4)}), std::logic_error);
}

}  // namespace
}  // namespace Tovrane::Testing

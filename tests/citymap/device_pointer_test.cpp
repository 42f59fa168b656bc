#include "citymap/city_data.hpp"
#include "citymap/client/localization_follow_component.hpp"
#include "citymap/map_client_fixture.hpp"
#include "citymap/map_files.hpp"
#include "core/duty/game_manager.hpp"

namespace Tovrane::Testing {
namespace {

using DevicePointer = MapClientTest;

TEST_F(DevicePointer, FollowsTheDeviceNearTheCityDuringADuty) {
    GridTown::install();
    Engine::scene().create<CityData>().LoadMapOptWrapped(mapFilePath("gridtown"));
    auto& game = Engine::scene().create<GameManager>();
    game.setActive(false);
    game.dutyMode = true;
    auto& follower = Engine::scene().create<LocalizationFollowComponent>();

    location->position = {GridTown::kSouth - 0.6, GridTown::kWest};
    step();
    game.onDeployed.raise();
    EXPECT_FALSE(follower.pointer);
    EXPECT_EQ(follower.latTestText, "Lat= 49.4");

    location->position = {GridTown::kSouth - 0.4, GridTown::kWest + GridTown::kSpan / 2};
    follower.run();
    runFor(9.5f);
    EXPECT_FALSE(follower.pointer);
    runFor(1);
    ASSERT_TRUE(follower.pointer);
    EXPECT_NEAR(follower.pointer->x, 99, 1);
    EXPECT_LT(follower.pointer->y, 0);

    game.allDisplayed = false;
    step();
    EXPECT_FALSE(follower.pointer);
    game.allDisplayed = true;
    game.dutyMode = false;
    runFor(10);
    EXPECT_FALSE(follower.isRunning() || follower.pointer || location->isStarted);
    EXPECT_EQ(follower.latTestText, "");
}

}  // namespace
}  // namespace Tovrane::Testing

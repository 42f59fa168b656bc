/*
 * Drives LocalizationFollowComponent with a FakeLocation and simulated time, and checks when a
 * pointer for the device appears and goes. The first suite raises the deployment event by hand on
 * a bare GameManager, while the second plays whole duties in the game scene. In both, a test moves
 * the device by writing location->position and then lets time run.
 */
#include "citymap/city_data.hpp"
#include "citymap/client/localization_follow_component.hpp"
#include "citymap/map_client_fixture.hpp"
#include "citymap/map_files.hpp"
#include "core/duty/game_manager.hpp"
#include "support/duty_test.hpp"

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

    // The latitude text reads 49.4, that is 50 minus 0.6: too far from the city for a pointer,
    // though the text is filled in all the same.
    location->position = {GridTown::kSouth - 0.6, GridTown::kWest};
    step();
    game.onDeployed.raise();
    EXPECT_FALSE(follower.pointer);
    EXPECT_EQ(follower.latTestText, "Lat= 49.4");

    location->position = {GridTown::kSouth - 0.4, GridTown::kWest + GridTown::kSpan / 2};
    follower.run();
    // The move to 0.4 degrees from the border goes unnoticed for 9.5 seconds and shows by 10.5.
    // Half the span puts x at 99, and a negative y means south of the map.
    runFor(9.5f);
    EXPECT_FALSE(follower.pointer);
    runFor(1);
    ASSERT_TRUE(follower.pointer);
    EXPECT_NEAR(follower.pointer->x, 99, 1);
    EXPECT_LT(follower.pointer->y, 0);

    follower.changeVisibilityStatus(false);
    EXPECT_FALSE(follower.pointer);
    follower.changeVisibilityStatus(true);
    game.dutyMode = false;
    // The end of duty mode takes effect as time runs; it also stops the location service and
    // empties the text.
    runFor(10);
    EXPECT_FALSE(follower.isRunning() || follower.pointer || location->isStarted);
    EXPECT_EQ(follower.latTestText, "");
}

class DevicePointerInDuty : public DutyTest {
protected:
    DevicePointerInDuty() {
        options.ports.location = location;
        relaunch();
        openGameScene();
        location->position = {GridTown::kSouth + GridTown::kSpan / 2, GridTown::kWest + GridTown::kSpan / 2};
    }

    static LocalizationFollowComponent& follower() { return *LocalizationFollowComponent::instance; }

    std::shared_ptr<FakeLocation> location = std::make_shared<FakeLocation>();
};

// Hiding the badges during a duty leaves the pointer; the show-all state reaches it when the duty's
// deployment or settlement ends.
TEST_F(DevicePointerInDuty, TakesTheShowAllStateAfterEachDeploymentAndSettlement) {
    startDuty();
    ASSERT_TRUE(follower().pointer);
    duty().showAll();
    runGame(1);
    EXPECT_TRUE(follower().pointer);

    settle();
    EXPECT_FALSE(follower().isEnabled || follower().pointer);
    duty().showAll();
    deploy();
    EXPECT_TRUE(follower().isEnabled && follower().isRunning());
    // The poll of the last duty was still waiting, and now goes on.
    runFor(LocalizationFollowComponent::DELAY);
    EXPECT_TRUE(follower().pointer);
}

}  // namespace
}  // namespace Tovrane::Testing

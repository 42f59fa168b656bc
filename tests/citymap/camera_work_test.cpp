/*
 * Exercises the city camera: its zoom, the box that holds it, drags, key movement and the glide to
 * a target. The fixture puts a camera and a target object into the scene, and the tests drive the
 * camera directly, through CityImput or through the engine's input, then read back its position
 * and half height. Glides and keys act over frames, so those tests advance the clock before they
 * look.
 */
#include "citymap/view/camera_work.hpp"

#include "citymap/view/city_imput.hpp"
#include "engine/clock.hpp"
#include "engine/input.hpp"

#include <limits>
#include "engine/scene.hpp"
#include "support/game_test.hpp"

namespace Tovrane {
namespace {

class CameraWorkTest : public Testing::GameTest {
protected:
    // The member initialisers below have already run when this body starts, so the target exists
    // here.
    CameraWorkTest() { target.setPosition({190, 120}); }

    // A positive count brings the camera closer and a negative one takes it away. One frame
    // follows, even for 0 notches, so the camera has caught up before anything is compared.
    void turnWheel(int notches) {
        for (int notch = 0; notch < std::abs(notches); ++notch) camera.turnWheel(notches > 0 ? 0.1f : -0.1f);
        step();
    }

    CameraWork& camera = Engine::scene().create<CameraWork>();
    Engine::SceneObject& target = Engine::scene().create<Engine::SceneObject>();
};

TEST_F(CameraWorkTest, StaysInABoxThatWidensAsItComesCloser) {
    EXPECT_EQ(camera.position(), (Vec2{98, 82.5f}));
    // The counts exceed what the zoom allows, so they end at its limits: half heights 50, 20 and
    // 80. The side edges move by 35 for 30 units of half height, from 28 to -7 in the west and
    // from 203 to 238 in the east, while the south and north edges stay at -5 and 170.
    const std::tuple<int, Vec2, Vec2> cases[]{
        {0, {28, -5}, {203, 170}}, {40, {-7, -5}, {238, 170}}, {-80, {63, -5}, {168, 170}}};
    for (const auto& [notches, southWest, northEast] : cases) {
        turnWheel(notches);
        camera.moveBy({-1000, -1000});
        EXPECT_EQ(camera.position(), southWest) << notches;
        camera.moveBy({1000, 1000});
        EXPECT_EQ(camera.position(), northEast) << notches;
    }
}

TEST_F(CameraWorkTest, ZoomsInStepsBetweenItsLimitsAndScalesTheMarkers) {
    // One notch is worth 5, from 50 to 45. Twenty more would pass the limit and stop at 20.
    turnWheel(1);
    EXPECT_EQ(camera.zoom.orthographicSize(), 45);
    turnWheel(20);
    EXPECT_EQ(camera.zoom.orthographicSize(), 20);
    EXPECT_FLOAT_EQ(camera.unitsScale, 0.7f);
    turnWheel(-20);
    EXPECT_EQ(camera.zoom.orthographicSize(), 80);
    EXPECT_FLOAT_EQ(camera.unitsScale, 1.3f);
}

// A pinch handed to the camera itself moves its half height by 2 within [20, 80], and none over a panel.
TEST_F(CameraWorkTest, ItsOwnPinchStepsByTwoWithinItsLimits) {
    auto& input = Engine::scene().create<CityImput>();
    // The limit is tested before the step, not after it. A size of 21 may therefore still go to
    // 19, while 20 stays where it is; in the same way 79 reaches 81 and 80 stays.
    const std::tuple<float, float, float> cases[]{{50, 1.2f, 48}, {50, 0.8f, 52}, {50, 1, 50},
                                                  {21, 1.2f, 19}, {20, 1.2f, 20}, {79, 0.8f, 81},
                                                  {80, 0.8f, 80}};
    for (const auto& [size, change, after] : cases) {
        camera.zoom.setOrthographicSize(size);
        camera.CityScaling(change);
        EXPECT_EQ(camera.zoom.orthographicSize(), after) << size << " by " << change;
    }
    // The loop leaves the size at 80, from where this pinch would otherwise lead to 78.
    input.pointerOverInterface = true;
    camera.CityScaling(1.2f);
    EXPECT_EQ(camera.zoom.orthographicSize(), 80);

    // Past the zoom's own limits, its next step brings the size back within them.
    camera.zoom.setOrthographicSize(19);
    camera.zoom.ZoomDecrease();
    EXPECT_EQ(camera.zoom.orthographicSize(), 20);
    camera.zoom.setOrthographicSize(81);
    camera.zoom.ZoomIncrease();
    EXPECT_EQ(camera.zoom.orthographicSize(), 80);
}

// A view without size measures no point under the finger; such a drag must not send the camera nowhere.
TEST_F(CameraWorkTest, ADragFromAPointThatCannotBeMeasuredMovesNothing) {
    auto& input = Engine::scene().create<CityImput>();
    const Vec2 before = camera.position();
    // NaN spreads through sums and fails every ordered comparison, so limiting the position to the
    // box would not remove it afterwards.
    input.PanStart({std::numeric_limits<float>::quiet_NaN(), 10});
    input.Panned({20, 20});
    EXPECT_EQ(camera.position(), before);
    // A new start replaces the unusable one. The camera moves by start minus finger, 30 - 20 = 10
    // on both axes, so the map follows the finger.
    input.PanStart({30, 30});
    input.Panned({20, 20});
    EXPECT_EQ(camera.position(), (before + Vec2{10, 10}));
}

TEST_F(CameraWorkTest, MovesFasterTheFartherItIs) {
    // Gives the clock a frame time before it is read. The value is used again after the wheel's
    // own frame, which relies on frames of equal length.
    step();
    const float frame = Engine::clock().deltaTime;
    EXPECT_FLOAT_EQ(camera.getMoveSpeed(), frame * 1.5f * 50);
    turnWheel(-80);
    EXPECT_FLOAT_EQ(camera.getMoveSpeed(), frame * 2 * 50);
}

TEST_F(CameraWorkTest, ATurnOfTheDeviceKeepsTheZoomLevel) {
    ScreenOrientationComponent::screenResized({720, 1280});
    // 90 lies beyond the 80 at which zooming out stops in the tests above, so the upright layout
    // has sizes of its own. Turning back must restore 50 exactly.
    EXPECT_EQ(camera.zoom.orthographicSize(), 90);
    ScreenOrientationComponent::screenResized({1280, 720});
    EXPECT_EQ(camera.zoom.orthographicSize(), 50);
}

TEST_F(CameraWorkTest, GlidesToATargetAndThenLetsItGo) {
    camera.follow(&target, false);
    const Vec2 start = camera.position();
    step();
    // The target is about 99.35 away, 92 across and 37.5 up, so a single frame covers only a small
    // part of the way.
    EXPECT_NEAR(distance(start, camera.position()), 4.88f, 0.01f) << "its height slows it from 200 / 30";

    ASSERT_TRUE(runUntil([&] { return !camera.gotoTarget; }));
    EXPECT_LT(distance(camera.position(), target.position()), 1.5f);
}

TEST_F(CameraWorkTest, AKeyOrTheTargetsEndStopsAGlide) {
    camera.follow(&target, false);
    Engine::input().press(Engine::Key::Left);
    step();
    // Measured after the frame in which the key ended the glide, so that only the key's movement
    // counts. The 50 units to the left stay inside the box, whose west edge at this zoom is 28.
    const Vec2 stoppedAt = camera.position();
    runFor(1);
    EXPECT_NEAR(camera.position().x, stoppedAt.x - 50, 0.01f);
    EXPECT_EQ(camera.position().y, stoppedAt.y);

    // A key still held would stop the second glide itself and hide the effect of the lost target.
    Engine::input().releaseAll();
    camera.follow(&target, false);
    target.destroyNow();
    step();
    EXPECT_FALSE(camera.gotoTarget);
}

}  // namespace
}  // namespace Tovrane

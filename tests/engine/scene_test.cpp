/*
 * Checks what one frame of the scene does, from start and update through contacts and routines to
 * destruction, and what becomes of objects and handlers across loads and signals. Probe and Actor
 * write the calls they get to the fixture's list; nextFrameNotes runs a frame, hands the list back
 * and empties it, so a comparison covers order as well as content.
 */
#include "support/game_test.hpp"

namespace Tovrane {
namespace {

using Engine::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes every call that the frame makes.
class Probe : public SceneObject {
public:
    explicit Probe(std::vector<std::string>& notes) : notes_(notes) {
        sensor.onEnter = [this](Engine::Trigger&) { notes_.emplace_back("enter"); };
        sensor.onStay = [this](Engine::Trigger&) { notes_.emplace_back("stay"); };
        sensor.onExit = [this](Engine::Trigger&) { notes_.emplace_back("exit"); };
    }

    Engine::Sensor sensor{*this, 1};

private:
    std::vector<std::string>& notes_;
};

class Actor : public Probe {
public:
    explicit Actor(std::vector<std::string>& notes) : Probe(notes), notes_(notes) {}

private:
    void start() override { notes_.emplace_back("start"); }
    void update() override {
        notes_.emplace_back("update");
        // The routine starts before the object dooms itself, and the throw ends update; contacts
        // and the end of the frame must still reach the object before onDestroy.
        startRoutine(finish());
        destroy();
        throw std::runtime_error("broken update");
    }
    void onDestroy() override { notes_.emplace_back("destroy"); }
    Routine finish() {
        co_await Engine::endOfFrame();
        notes_.emplace_back("end of frame");
    }

    std::vector<std::string>& notes_;
};

struct Area : SceneObject {
    template <class Extent>
    explicit Area(Extent extent) : trigger(*this, extent) {}
    Engine::Trigger trigger;
};

class SceneTest : public Testing::GameTest {
protected:
    std::vector<std::string> nextFrameNotes() {
        step();
        return std::exchange(notes, {});
    }

    std::vector<std::string> notes;
    Engine::Scene& scene = Engine::scene();
};

TEST_F(SceneTest, AFrameHasAFixedOrderAndOutlivesAnException) {
    expectError("broken update");
    scene.create<Area>(1.f);
    const Ref<Actor> actor = &scene.create<Actor>(notes);
    EXPECT_THAT(nextFrameNotes(), ElementsAre("start", "update", "enter", "end of frame", "destroy"));
    EXPECT_FALSE(actor);
    EXPECT_THROW(actor->position(), Engine::EmptyRefError);
}

TEST_F(SceneTest, AStallCountsAsOneLongestFrame) {
    step(1, 30);
    EXPECT_EQ(Engine::clock().deltaTime, Engine::Runtime::kLongestFrame);
}

TEST_F(SceneTest, LoadingReplacesAllButThePersistent) {
    const Ref<SceneObject> kept = &scene.create<SceneObject>();
    const Ref<SceneObject> dropped = &scene.create<SceneObject>();
    kept->keepAcrossScenes();
    scene.define("Next", [&] { scene.create<Area>(1.f); });

    scene.load("Next");
    // Loading takes effect in the next frame, so the old object is still there right after the
    // call.
    EXPECT_TRUE(dropped);
    step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_NE(scene.find<Area>(), nullptr);

    expectError("no scene named 'Nowhere'");
    scene.load("Nowhere");
    step();
    EXPECT_EQ(scene.name(), "Next");
}

TEST_F(SceneTest, AContactEntersStaysAndExits) {
    auto& area = scene.create<Area>(1.f);
    // Both radii are 1, so 1.9 apart is just inside the reach of 2.
    scene.create<Probe>(notes).setPosition({1.9f, 0});
    EXPECT_THAT(nextFrameNotes(), ElementsAre("enter"));
    EXPECT_THAT(nextFrameNotes(), ElementsAre("stay"));
    area.setActive(false);
    EXPECT_THAT(nextFrameNotes(), ElementsAre("exit"));
    EXPECT_THAT(nextFrameNotes(), IsEmpty());
}

TEST_F(SceneTest, AFastMoverMeetsWhatLiesOnItsWay) {
    struct Case {
        const char* name;
        std::vector<Vec2> way;
        bool touches;
    };
    // The box below spans 3 by 2 from its centre and the sensor adds 1, so a height of 2.9 is
    // within 2 + 1. The corner lies at (3, 2): the line x + y = 6.3 passes it at 1.3 / √2, about
    // 0.92, and touches, while x + y = 6.6 passes at about 1.13 and does not.
    const std::vector<Case> cases{
        {"straight through", {{-50, 0}, {50, 0}}, true},
        {"grazing a side", {{-50, 2.9f}, {50, 2.9f}}, true},
        {"round it by a bend", {{-50, 0}, {0, 40}, {50, 0}}, false},
        {"clipping a corner", {{-10, 16.3f}, {16.3f, -10}}, true},
        {"just past that corner", {{-10, 16.6f}, {16.6f, -10}}, false},
    };
    scene.create<Area>(Vec2{6, 4});
    for (const auto& [name, way, touches] : cases) {
        auto& probe = scene.create<Probe>(notes);
        probe.setPosition(way.front());
        // The first point is travelled to as well, a leg of no length. Each leg counts by itself:
        // a straight line between the ends of the bent way would cut through the box.
        for (const Vec2 point : way) probe.travelTo(point);
        EXPECT_EQ(!nextFrameNotes().empty(), touches) << name;
        // Gone before the next case, or its exit would count as a touch there.
        probe.destroyNow();
    }
}

TEST_F(SceneTest, AHandlerLastsAsLongAsItsSubscriber) {
    Engine::Signal<int> signal;
    auto& first = scene.create<SceneObject>();
    auto& second = scene.create<SceneObject>();
    // This handler destroys the subscriber of the next one while the signal is still going through
    // its list; the third, whose subscriber lives, must still be called.
    signal.connect(first, [&](int) { second.destroyNow(); });
    signal.connect(second, [&](int) { notes.emplace_back("too late"); });
    signal.connect(first, [&](int value) { notes.push_back(std::to_string(value)); });
    signal.raise(7);
    EXPECT_THAT(notes, ElementsAre("7"));
}

}  // namespace
}  // namespace Tovrane

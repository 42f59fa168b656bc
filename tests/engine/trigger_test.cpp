/*
 * Compares the engine's contact reports with a plain model that tries every trigger against every
 * sensor. RandomLayout builds bodies from a seeded generator, predicts the next frame's notes and
 * changes the bodies between frames, while the sensors' handlers write down what the engine told
 * them. A round must go predict, step, compare, shuffle, because predicting also moves the model's
 * memory of contacts forward. The other tests pin single cases: switching off, hiding within a
 * handler, and touches decided by rounding.
 */
#include "engine/trigger.hpp"

#include "engine/scene.hpp"
#include "support/game_test.hpp"

#include <map>
#include <memory>
#include <random>

namespace Tovrane::Engine {
namespace {

struct Body : SceneObject {
    // Held by pointer so that a trigger keeps its address when the list grows; the layout's names
    // and contact lists go by address.
    std::vector<std::unique_ptr<Trigger>> triggers;
    std::unique_ptr<Sensor> sensor;
};

/// Random bodies with circles, boxes and sensors, on half-unit steps so that many just touch, near the origin
/// and far from it, where floats are coarse. Between frames they stand, jump, travel, switch and vanish.
class RandomLayout {
public:
    RandomLayout(std::mt19937& random, std::vector<std::string>& notes) : random_(random), notes_(notes) {
        // Neighbouring floats are about 0.0005 apart at 4096 and 0.002 at 30000, so half units
        // stay exact there while finer sums get rounded.
        const std::array bases{0.f, 4096.f, -30000.f};
        base_ = Vec2{bases[upTo(bases.size())], bases[upTo(bases.size())]};
        for (int count = 0; count < kBodies; ++count) addBody();
    }

    ~RandomLayout() {
        for (const auto& body : bodies_) {
            if (body) body->destroyNow();
        }
    }

    /// What trying every trigger against every sensor gives in the coming frame, in the order of creation.
    std::vector<std::string> expectedNotes() {
        // Call it once per frame, before step(): it replaces each sensor's remembered contacts
        // with the new ones, so a second call would turn every enter into a stay.
        std::vector<std::string> notes;
        for (const auto& body : bodies_) {
            if (!body || !body->sensor) continue;
            auto& before = touching_[body->sensor.get()];
            if (!body->sensor->enabled || !body->isActive()) {
                // A sensor that is off loses all it touched, and clearing the list keeps the exits
                // from coming again in the next frame.
                for (const Trigger* trigger : before) notes.push_back(note(*body->sensor, *trigger, "exit"));
                before.clear();
                continue;
            }
            std::vector<const Trigger*>
                now;  // in the order of creation, as each body made its triggers at once
            for (const auto& other : bodies_) {
                if (!other || other.get() == body.get() || !other->isActive()) continue;
                for (const auto& trigger : other->triggers) {
                    if (trigger->enabled && reaches(*body, *trigger)) now.push_back(trigger.get());
                }
            }
            const auto holds = [](const auto& list, const Trigger* trigger) {
                return std::ranges::find(list, trigger) != list.end();
            };
            // Exits come first, then stays and enters mixed in creation order. With t1 and t2
            // touched before and t2 and t3 now, the notes are exit t1, stay t2, enter t3.
            for (const Trigger* trigger : before) {
                if (!holds(now, trigger)) notes.push_back(note(*body->sensor, *trigger, "exit"));
            }
            for (const Trigger* trigger : now) {
                notes.push_back(note(*body->sensor, *trigger, holds(before, trigger) ? "stay" : "enter"));
            }
            before = now;
        }
        return notes;
    }

    void shuffle() {
        for (auto& body : bodies_) {
            if (!body) continue;
            // Standing still and jumping get one chance in four each; travelling, along one to
            // three legs, gets the other two.
            switch (upTo(4)) {
            case 0: break;  // stands still, and touches what it touched
            case 1: body->setPosition(anywhere()); break;
            default:
                for (auto legs = 1 + upTo(3); legs > 0; --legs) body->travelTo(anywhere());
            }
            if (upTo(10) == 0) body->setActive(!body->isActiveSelf());
            for (const auto& trigger : body->triggers) {
                if (upTo(10) == 0) trigger->enabled = !trigger->enabled;
            }
            if (body->sensor && upTo(10) == 0) body->sensor->enabled = !body->sensor->enabled;
            // Last, since the body must not be used afterwards. Children are made later than their
            // parent, so the loop meets their empty Refs further on and skips them.
            if (upTo(40) == 0) vanish(*body);
        }
    }

private:
    static constexpr int kBodies = 14;
    static constexpr int kSteps = 41;  // half units to each side

    // The bound must not be 0; addBody checks for an empty list before it picks a parent.
    std::size_t upTo(std::size_t bound) { return random_() % bound; }
    // Draws 0 to 82, takes off 41 and halves, which gives -20.5 to 20.5.
    float step() { return (static_cast<float>(upTo(2 * kSteps + 1)) - kSteps) / 2; }
    Vec2 anywhere() { return base_ + Vec2{step(), step()}; }

    void addBody() {
        auto& body = scene().create<Body>();
        body.setPosition(anywhere());
        if (!bodies_.empty() && upTo(5) == 0) body.attachTo(bodies_[upTo(bodies_.size())].get());
        // These include the limits, a radius of 0 and, below, a box without width, where a shape
        // shrinks to a point or a line.
        const std::array radii{0.f, 0.5f, 1.f, 6.f};
        const std::array sizes{Vec2{10, 10}, Vec2{6, 4}, Vec2{0, 3}};
        for (auto count = upTo(3); count > 0; --count) {
            auto trigger = upTo(3) == 0 ? std::make_unique<Trigger>(body, sizes[upTo(sizes.size())])
                                        : std::make_unique<Trigger>(body, radii[upTo(radii.size())]);
            // A quarter of a step puts the offset on eighths, up to 5.125 each way.
            if (upTo(3) == 0) trigger->offset = Vec2{step(), step()} / 4;
            // Named before the move empties the pointer. Triggers and sensors share one count,
            // taken before the entry is added, so names run like t0, t1, s2.
            names_[trigger.get()] = "t" + std::to_string(names_.size());
            body.triggers.push_back(std::move(trigger));
        }
        if (upTo(2) == 0) {
            body.sensor = std::make_unique<Sensor>(body, radii[upTo(radii.size())]);
            Sensor& sensor = *body.sensor;
            names_[&sensor] = "s" + std::to_string(names_.size());
            // The handlers hold this layout and the sensor by reference. The sensor stays put on
            // the heap, and the destructor takes the bodies down before the layout goes; the
            // layout itself must not be moved.
            sensor.onEnter = [this, &sensor](Trigger& trigger) {
                notes_.push_back(note(sensor, trigger, "enter"));
            };
            sensor.onStay = [this, &sensor](Trigger& trigger) {
                notes_.push_back(note(sensor, trigger, "stay"));
            };
            sensor.onExit = [this, &sensor](Trigger& trigger) {
                notes_.push_back(note(sensor, trigger, "exit"));
            };
        }
        bodies_.emplace_back(&body);
    }

    /// With its children. The exits from its triggers are not reported.
    void vanish(Body& body) {
        body.destroyNow();
        // Without this the next prediction would list an exit for each vanished trigger, as
        // touched before and not now.
        for (auto& [sensor, touched] : touching_) {
            std::erase_if(touched, [](const Trigger* trigger) { return trigger->sceneObject().isDoomed(); });
        }
    }

    static bool reaches(const Body& body, const Trigger& trigger) {
        // The trail holds the points left behind, without the present position: with A and B on it
        // and the body at C, the legs are A to B and B to C. An empty trail means no travel, and a
        // leg of no length tests the spot alone.
        const auto trail = body.trail();
        const float radius = body.sensor->radius;
        if (trail.empty()) return trigger.touches(body.position(), body.position(), radius);
        for (std::size_t leg = 0; leg < trail.size(); ++leg) {
            const Vec2 to = leg + 1 < trail.size() ? trail[leg + 1] : body.position();
            if (trigger.touches(trail[leg], to, radius)) return true;
        }
        return false;
    }

    std::string note(const Sensor& sensor, const Trigger& trigger, const char* what) const {
        return names_.at(&sensor) + " " + what + " " + names_.at(&trigger);
    }

    std::mt19937& random_;
    std::vector<std::string>& notes_;
    Vec2 base_;
    std::vector<Ref<Body>> bodies_;
    std::map<const void*, std::string> names_;
    std::map<const Sensor*, std::vector<const Trigger*>> touching_;
};

class ContactsTest : public Testing::GameTest {};

TEST_F(ContactsTest, ReportsWhatTryingEveryPairWouldInTheSameOrder) {
    constexpr int kLayouts = 150;
    constexpr int kFrames = 6;
    std::mt19937 random(7);
    std::vector<std::string> notes;
    std::map<std::string, int> kinds;
    for (int layoutNumber = 0; layoutNumber < kLayouts; ++layoutNumber) {
        RandomLayout layout(random, notes);
        for (int frame = 0; frame < kFrames; ++frame) {
            const auto expected = layout.expectedNotes();
            step();
            ASSERT_EQ(std::exchange(notes, {}), expected) << "layout " << layoutNumber << ", frame " << frame;
            for (const auto& line : expected) {
                for (const char* kind : {" enter ", " stay ", " exit "})
                    kinds[kind] += line.find(kind) != std::string::npos;
            }
            layout.shuffle();
        }
    }
    // Not a vacuous comparison: every kind came often.
    for (const char* kind : {" enter ", " stay ", " exit "}) EXPECT_GT(kinds[kind], 200) << kind;
}

// A unit that is hidden inside an area must still be told that it is out of it.
TEST_F(ContactsTest, ASensorThatIsSwitchedOffLeavesWhatItTouchedOnce) {
    enum class Off { Disabled, Hidden, ParentHidden };
    for (const Off off : {Off::Disabled, Off::Hidden, Off::ParentHidden}) {
        auto& holder = scene().create<Body>();
        auto& area = scene().create<Body>();
        area.triggers.push_back(std::make_unique<Trigger>(area, Vec2{10, 10}));
        auto& probe = scene().create<Body>();
        probe.attachTo(&holder);
        probe.sensor = std::make_unique<Sensor>(probe, 1.f);
        std::vector<std::string> heard;
        probe.sensor->onEnter = [&](Trigger&) { heard.emplace_back("enter"); };
        probe.sensor->onStay = [&](Trigger&) { heard.emplace_back("stay"); };
        probe.sensor->onExit = [&](Trigger&) { heard.emplace_back("exit"); };
        const auto switchTo = [&](bool on) {
            switch (off) {
            case Off::Disabled: probe.sensor->enabled = on; break;
            case Off::Hidden: probe.setActive(on); break;
            case Off::ParentHidden: holder.setActive(on); break;
            }
        };

        // Two frames give enter and stay; the three after switching off must give a single exit.
        step(2);
        switchTo(false);
        step(3);
        EXPECT_EQ(heard, (std::vector<std::string>{"enter", "stay", "exit"})) << static_cast<int>(off);
        switchTo(true);
        step();
        EXPECT_EQ(heard.back(), "enter");
        // Takes the probe with it, whose handlers refer to locals of this round.
        holder.destroyNow();
        area.destroyNow();
    }
}

// The first handler hides the sensor, so the second contact of that frame is never told, and never left.
TEST_F(ContactsTest, AContactThatASensorWasNotToldOfIsNotLeft) {
    auto& area = scene().create<Body>();
    area.triggers.push_back(std::make_unique<Trigger>(area, 3.f));
    area.triggers.push_back(std::make_unique<Trigger>(area, 3.f));
    auto& probe = scene().create<Body>();
    probe.sensor = std::make_unique<Sensor>(probe, 1.f);
    std::vector<Trigger*> entered;
    std::vector<Trigger*> left;
    probe.sensor->onEnter = [&](Trigger& trigger) {
        entered.push_back(&trigger);
        probe.setActive(false);
    };
    probe.sensor->onExit = [&](Trigger& trigger) { left.push_back(&trigger); };

    // Three frames, so that an exit for the second trigger would have time to show up.
    step(3);
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(left, entered);
}

// Found by search: the exact test, rounding its sums, lets each sensor just touch, while bounds taken to the
// last unit would part them.
TEST_F(ContactsTest, ATouchByRoundingIsKept) {
    struct Case {
        Vec2 centre;
        float radius;
        Vec2 size;
        float sensorRadius;
        Vec2 sensorAt;
    };
    const std::vector<Case> cases{
        {{-0x1.72fp+2f, -0x1.a4e0a4p+10f},
         0x1.3fcca4p-4f,
         {},
         0x1.617a74p+1f,
         {-0x1.7a6726p+1f, -0x1.a4e0a4p+10f}},
        {{-0x1.acaa8p+6f, 0x1.17323cp+12f},
         0x1.f7cd2p+1f,
         {10, 10},
         0x1.0d0e38p+0f,
         {-0x1.84b7dep+6f, 0x1.17323cp+12f}},
        {{-0x1.d532p+4f, -0x1.e74e74p+11f},
         0x1.f43cb2p-2f,
         {0, 3},
         0x1.561ebcp+2f,
         {-0x1.77d95ep+4f, -0x1.e74e74p+11f}},
    };
    for (const auto& [centre, radius, size, sensorRadius, sensorAt] : cases) {
        auto& area = scene().create<Body>();
        area.setPosition(centre);
        area.triggers.push_back(std::make_unique<Trigger>(area, size));
        // The radius widens the box on all sides. In the second case half the box, 5, this radius,
        // about 3.936, and the sensor's, about 1.051, add up to about 9.987, which is also the
        // distance between the centres, so the last bits decide.
        area.triggers.back()->radius = radius;
        auto& probe = scene().create<Body>();
        probe.setPosition(sensorAt);
        probe.sensor = std::make_unique<Sensor>(probe, sensorRadius);
        int entered = 0;
        probe.sensor->onEnter = [&](Trigger&) { ++entered; };
        // If this failed, there would be no touch to keep and the count below would prove nothing.
        ASSERT_TRUE(area.triggers.back()->touches(sensorAt, sensorAt, sensorRadius));
        step();
        EXPECT_EQ(entered, 1) << "centre " << centre.x << ", size " << size.x;
        area.destroyNow();
        probe.destroyNow();
    }
}

}  // namespace
}  // namespace Tovrane::Engine

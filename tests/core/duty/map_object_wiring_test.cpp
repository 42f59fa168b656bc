/*
 * Tests how the game manager wires up the parts of a map object. Parts that note each call in a
 * shared journal show the order: readying comes first for the whole object, and joining the event
 * bus follows. A second test looks at the outcome on a real unit, which must be on patrol and
 * react to events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/duty/wiring_interfaces.hpp"
#include "support/duty_test.hpp"

#include <string>
#include <vector>

namespace Tovrane::Testing {
namespace {

using ::testing::ElementsAre;

using Journal = std::vector<std::string>;

/// A part that writes down each call of the wiring, under its own name.
class WiredPart : public Engine::Part {
public:
    // The journal is held by reference and has to outlive the part.
    WiredPart(Engine::SceneObject& owner, std::string name, Journal& journal)
        : Part(owner), name_(std::move(name)), journal_(journal) {}

protected:
    void note(const char* call) const { journal_.push_back(name_ + " " + call); }

private:
    std::string name_;
    Journal& journal_;
};

class ReadyingPart : public WiredPart, public IInitializable {
public:
    using WiredPart::WiredPart;
    void Initialize() override { note("ready"); }
};

class ListeningPart : public WiredPart, public IEventSubscriber {
public:
    using WiredPart::WiredPart;
    void SubscribeToEvents(GameEvents& /*events*/) override { note("subscribe"); }
    void UnSubscribeFromEvents(GameEvents& /*events*/) override { note("unsubscribe"); }
};

class BothPart : public WiredPart, public IInitializable, public IEventSubscriber {
public:
    using WiredPart::WiredPart;
    void Initialize() override { note("ready"); }
    void SubscribeToEvents(GameEvents& /*events*/) override { note("subscribe"); }
    void UnSubscribeFromEvents(GameEvents& /*events*/) override { note("unsubscribe"); }
};

// Has neither interface, so the wiring must pass over it without a trace.
class PlainPart : public Engine::Part {
public:
    using Part::Part;
};

class WiredObject : public Engine::SceneObject {
public:
    // Declared before the parts, so that it is destroyed after them and can still take a note
    // while they go.
    Journal journal;
    ListeningPart first{*this, "first", journal};
    PlainPart plain{*this};
    BothPart second{*this, "second", journal};
    ReadyingPart third{*this, "third", journal};
};

class MapObjectWiring : public DutyTest {};

TEST_F(MapObjectWiring, EveryPartIsReadiedBeforeAnyJoinsTheBusEachInTheOrderOfTheParts) {
    auto& object = Engine::scene().create<WiredObject>();
    duty().InitializeObject(object);
    // The journal groups by call and not by part: second is readied before first subscribes,
    // although first stands ahead of it. Within each group the order of declaration holds.
    EXPECT_THAT(object.journal,
                ElementsAre("second ready", "third ready", "first subscribe", "second subscribe"));
}

TEST_F(MapObjectWiring, AFreshUnitStartsOnPatrolWithoutAChangeOfStateAndHearsTheBus) {
    startEmptyDuty();
    const auto car = addUnit("ve_polcar", GridTown::crossing(4, 4));
    EXPECT_EQ(car->behaviour.getStateName(), "PATROL");
    // The unit must begin in the state and not enter it by a change, which would have been logged.
    EXPECT_FALSE(wasLogged("change state to"));

    duty().gameEvents.RaiseOnPoliceSelect(car);
    EXPECT_TRUE(car->visual.isSelected);
    const auto party = addIncident("rep_loud_party", GridTown::crossing(8, 4));
    // The car is still selected from above, so choosing an incident gives it that target.
    duty().gameEvents.RaiseOnReportSelected(party->marker());
    EXPECT_EQ(car->behaviour.targetReport, party->marker());
}

}  // namespace
}  // namespace Tovrane::Testing

/*
 * Puts orders into a unit's queue and checks what runs, what is cancelled and what is merely
 * dropped. The orders made here only write to a shared journal, so one comparison covers both the
 * effects and their sequence. Later tests use real trips and the duty's events instead: where an
 * order leads, which unit answers a selected incident, and what a unit misses once it stops
 * listening. The last ones check that a state's default answers change nothing and that pins
 * change layer together.
 */
#include "core/duty/game_events.hpp"
#include "field/unit_fixture.hpp"
#include "incidents/report_base.hpp"

#include <functional>
#include <utility>

namespace Tovrane::Testing {
namespace {

using GridTown::crossing;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes what is done to it into a shared journal.
class JournalOrder final : public Order {
public:
    // The order has no unit, so it can only record calls. It keeps a reference to the journal,
    // which must therefore outlive any call on the order.
    JournalOrder(std::string name, std::vector<std::string>& journal)
        : Order(nullptr), name_(std::move(name)), journal_(journal) {}

    void execute() override { journal_.push_back("execute " + name_); }
    void cancel() override { journal_.push_back("cancel " + name_); }

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

class UnitOrderQueue : public UnitTest {
protected:
    // All orders of a test write to the same journal, so their entries form a single sequence.
    std::shared_ptr<Order> order(const std::string& name) {
        return std::make_shared<JournalOrder>(name, journal);
    }

    std::vector<std::string> journal;
};

TEST_F(UnitOrderQueue, OrdersWaitTheirTurnAndCancellingReachesOnlyTheWaitingOnes) {
    const auto car = addUnit("ve_polcar", crossing(4, 4));
    PoliceBehaviourComponent& behaviour = car->behaviour;
    EXPECT_FALSE(behaviour.getNextOrder()) << "an empty queue gives none";

    // With no current order the first one runs as soon as it is added; the next two find it in
    // place and wait.
    const auto first = order("first");
    behaviour.addOrder(first);
    behaviour.addOrder(order("second"));
    behaviour.addOrder(order("third"));
    EXPECT_EQ(behaviour.currentOrder, first);
    EXPECT_THAT(journal, ElementsAre("execute first")) << "a waiting order has not run yet";

    // "second" becomes current and leaves the list, so only "third" still waits. The journal gets
    // no "cancel first", because an order that gives way to the next is not cancelled.
    behaviour.executeNextOrder();
    EXPECT_THAT(journal, ElementsAre("execute first", "execute second"));
    EXPECT_EQ(behaviour.ordersList.size(), 1U);

    // Cleared so that the next comparison holds only what forcing an order does.
    journal.clear();
    // "third" is cancelled before the forced order runs, while "second", which was current, leaves
    // no entry.
    behaviour.forceOrder(order("forced"));
    EXPECT_THAT(journal, ElementsAre("cancel third", "execute forced"))
        << "the current order is only dropped";
    EXPECT_THAT(behaviour.ordersList, IsEmpty());

    behaviour.executeNextOrder();
    EXPECT_FALSE(behaviour.currentOrder) << "with nothing waiting the unit has no order";
}

TEST_F(UnitOrderQueue, ATripReplacesEveryOrderAndRecordsWhereItLeads) {
    const auto car = addUnit("ve_polcar", crossing(4, 4));
    const auto incident = addIncident(endlessJob(), crossing(8, 4));
    PoliceBehaviourComponent& behaviour = car->behaviour;
    behaviour.addOrder(order("old"));
    behaviour.addOrder(order("waiting"));

    // A trip acts like a forced order: "waiting" is cancelled, and "old", already executed, goes
    // without a cancel.
    car->GoToReport(*incident->marker());
    EXPECT_THAT(journal, ElementsAre("execute old", "cancel waiting"));
    EXPECT_THAT(behaviour.ordersList, IsEmpty());
    ASSERT_TRUE(behaviour.currentOrder);
    EXPECT_EQ(behaviour.currentOrder->getTargetPlace(), incident->marker()->position());
    EXPECT_EQ(behaviour.currentOrder->assignedTo, car);

    // A second trip replaces the first, so the target changes from the incident's place to the
    // bare point.
    car->GoToPoint(crossing(4, 8));
    EXPECT_EQ(behaviour.currentOrder->getTargetPlace(), crossing(4, 8));
    EXPECT_TRUE(wasLogged("On Set New State = ONWAY"));
}

TEST_F(UnitOrderQueue, AnOrderToAnIncidentThatHasGoneLeadsWhereTheUnitStands) {
    const auto car = addUnit("ve_polcar", crossing(4, 4));
    const auto incident = addIncident(endlessJob(), crossing(8, 4));
    // Built directly and never queued, so the car stays where it is and the order can still be
    // asked after its incident is destroyed.
    const OrderGoToReport toIncident(incident->marker(), car);
    duty().DestroyReportBase(incident->marker());
    step();
    EXPECT_EQ(toIncident.getTargetPlace(), car->position());
    // A plain order answers with a zero vector even when it has a unit, so falling back on the
    // unit's position belongs to the order to a report.
    EXPECT_EQ(Order(car).getTargetPlace(), Vec2{});
}

TEST_F(UnitOrderQueue, AnIncidentPointedOutSendsOnlyTheSelectedUnit) {
    const auto chosen = addUnit("ve_polcar", crossing(4, 4));
    const auto other = addUnit("ve_polcar", crossing(4, 6));
    const auto incident = addIncident(endlessJob(), crossing(8, 4));
    // The selection has to come first, since pointing out an incident sends whichever unit is
    // selected at that moment.
    duty().gameEvents.RaiseOnPoliceSelect(chosen);

    duty().gameEvents.RaiseOnReportSelected(incident->marker());
    EXPECT_THAT(incident->marker()->assignedTeams, ElementsAre(chosen));
    EXPECT_EQ(stateOf(other), "PATROL");
    EXPECT_TRUE(wasLogged("Report Selected Event"));
    EXPECT_TRUE(wasLogged("TARGET POINTED!"));

    duty().gameEvents.RaiseOnReportSelected(nullptr);
    EXPECT_THAT(incident->marker()->assignedTeams, ElementsAre(chosen)) << "a gone incident changes nothing";
}

TEST_F(UnitOrderQueue, AUnitThatStoppedListeningHearsNoCallsSelectionsOrPointers) {
    const auto car = addUnit("ve_polcar", crossing(4, 4));
    const auto incident = addIncident(endlessJob(), crossing(8, 4));
    // Behaviour and visual subscribe separately, so both must be detached before the unit is deaf
    // to calls and to selection.
    car->behaviour.UnSubscribeFromEvents(duty().gameEvents);
    car->visual.UnSubscribeFromEvents(duty().gameEvents);

    duty().gameEvents.RaiseOnPoliceSelect(car);
    EXPECT_EQ(duty().SelectedPoliceTeam, car) << "the controller still listens";
    EXPECT_FALSE(car->visual.isSelected);
    duty().gameEvents.RaiseOnReportSelected(incident->marker());
    // The car is free and would normally answer this call, so the empty team list shows that the
    // event did not reach it.
    incident->ReactionCallAllUnits();
    EXPECT_THAT(incident->marker()->assignedTeams, IsEmpty());

    // While the controller is detached it misses the null selection and keeps the car. Once it
    // subscribes again, the same event clears the selection.
    duty().UnSubscribeFromEvents(duty().gameEvents);
    duty().gameEvents.RaiseOnPoliceSelect(nullptr);
    EXPECT_EQ(duty().SelectedPoliceTeam, car);
    duty().SubscribeToEvents(duty().gameEvents);
    duty().gameEvents.RaiseOnPoliceSelect(nullptr);
    EXPECT_FALSE(duty().SelectedPoliceTeam);
}

TEST_F(UnitOrderQueue, TheDefaultAnswersOfAStateOnlyReachTheLog) {
    const auto car = addUnit("ve_polcar", crossing(4, 4));
    const auto incident = addIncident(endlessJob(), crossing(8, 4));
    const auto other = addIncident(endlessJob(), crossing(4, 8));
    car->GoToReport(*incident->marker());
    // Taken after the trip has begun, so this is the state whose defaults are tested.
    PoliceBehaviourState& onway = car->behaviour.getState();

    // Each answer is paired with its own log text, so a line left by one cannot pass for
    // another's.
    const std::vector<std::pair<std::function<void()>, std::string>> answers{
        {[&] { onway.allUnitsCalledTo(*other->marker()); }, "DEFAULT allUnitsCalledTo"},
        {[&] { onway.goToBase(); }, "DEFAULT goToBase"},
        {[&] { onway.targetReached(); }, "DEFAULT targetReached"},
        {[&] { onway.targetRunsAway(); }, "DEFAULT targetRunsAway"},
    };
    for (const auto& [answer, line] : answers) {
        answer();
        EXPECT_TRUE(wasLogged(line)) << line;
        EXPECT_EQ(stateOf(car), "ONWAY") << line;
        EXPECT_THAT(incident->marker()->assignedTeams, ElementsAre(car)) << line;
    }
}

TEST_F(UnitOrderQueue, AllUnitPinsGoToOneLayer) {
    const auto car = addUnit("ve_polcar", crossing(4, 4));
    const auto truck = addUnit("ve_firetruck", crossing(6, 4));
    // Front is set before back, so the zero depths below show a real return and not pins that
    // never moved.
    duty().setAllPoliceVisual(VISUAL_TYPES::FRONT);
    EXPECT_EQ(car->pinTag.depth, VisualUtils::kFrontDepth);
    EXPECT_EQ(truck->pinTag.depth, VisualUtils::kFrontDepth);
    duty().setAllPoliceVisual(VISUAL_TYPES::BACK);
    EXPECT_EQ(car->pinTag.depth, 0);
    EXPECT_EQ(truck->pinTag.depth, 0);
}

}  // namespace
}  // namespace Tovrane::Testing

#pragma once

#include "core/duty/wiring_interfaces.hpp"
#include "core/foundation/base_component.hpp"
#include "field/units/behaviour/order.hpp"
#include "field/units/behaviour/state_onsite.hpp"
#include "field/units/behaviour/state_onway.hpp"
#include "field/units/behaviour/state_patrol.hpp"

#include <deque>
#include <functional>
#include <memory>

namespace Tovrane {

class GameEvents;
class ObjectBase;

/// A unit's state machine: its states, its order and the incident that it is assigned to.
class PoliceBehaviourComponent : public BaseComponent<PoliceBase>,
                                 public IInitializable,
                                 public IEventSubscriber {
public:
    using BaseComponent::BaseComponent;

    PoliceBehaviourState& getState() const { return *behaviourState; }
    std::string getStateName() const { return behaviourState->getName(); }
    /// On the way or chasing.
    bool isUnderWay() const { return behaviourState == &stateOnway || behaviourState == &stateChaseing; }
    /// Working or fighting at an incident.
    bool isOnSite() const { return behaviourState == &stateOnsite || behaviourState == &stateFighting; }
    /// For the states themselves; everyone else calls a state's `setActive`.
    void changeStateTo(PoliceBehaviourState& newState);
    void setNewState(const std::string& stateName);

    /// Starts on patrol, without a change of state: nothing is announced and nothing stops.
    void Initialize() override;
    /// Listens to calls to all units and to incidents pointed out for the selected unit.
    void SubscribeToEvents(GameEvents& events) override;
    void UnSubscribeFromEvents(GameEvents& events) override;
    void onCallAllAvailableUnits(ReportBase* report);
    /// Sends the unit to the incident when it is the selected one.
    void OnReportSelected(ReportBase* report);

    /// Waits behind the current order, or becomes current and runs when there is none.
    void addOrder(std::shared_ptr<Order> order);
    /// Drops the current order and cancels every waiting one.
    void cancelOrders();
    void forceOrder(std::shared_ptr<Order> order);
    /// Takes the first waiting order off the queue; none when it is empty.
    std::shared_ptr<Order> getNextOrder();
    void executeNextOrder();

    /// Without `onEnd` the unit hands its cargo over if a building stands there, and goes on patrol.
    void GoToPlace(Vec2 point, bool changeState, std::function<void()> onEnd = {});
    void GoToReport(ReportBase& report);
    void removeAssignation();
    void GetReadyForNextCall();
    /// Whether the building is where the unit was told to go.
    bool isHeadingFor(const ObjectBase& building) const;
    /// Out of service for the rest of the duty, which ends if no unit is left.
    void goOff();

    PoliceBehaviourStatePatrol statePatrol{*this};
    PoliceBehaviourStateOnway stateOnway{*this};
    PoliceBehaviourStateFighting stateFighting{*this};
    PoliceBehaviourStateOnsite stateOnsite{*this};
    PoliceBehaviourStateChase stateChaseing{*this};
    PoliceBehaviourStateOff stateOff{*this};
    /// Never null.
    PoliceBehaviourState* behaviourState = &statePatrol;

    /// Waiting orders, first to run first.
    std::deque<std::shared_ptr<Order>> ordersList;
    /// None when the unit has not been told anything.
    std::shared_ptr<Order> currentOrder;
    Ref<ReportBase> targetReport;

private:
    void update() override;
    void driveToTargetReport();
    void OnPositionReach();
    bool isHeadingForBuilding() const;
};

}  // namespace Tovrane

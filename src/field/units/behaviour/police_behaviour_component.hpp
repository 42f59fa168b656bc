#pragma once

#include "core/foundation/base_component.hpp"
#include "field/units/behaviour/order.hpp"
#include "field/units/behaviour/state_onsite.hpp"
#include "field/units/behaviour/state_onway.hpp"
#include "field/units/behaviour/state_patrol.hpp"

#include <functional>

namespace Tovrane {

class ObjectBase;

/// A unit's state machine: its states, its order and the incident that it is assigned to.
class PoliceBehaviourComponent : public BaseComponent<PoliceBase> {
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

    Order currentOrder;
    Ref<ReportBase> targetReport;

private:
    void update() override;
    void driveToTargetReport();
    void OnPositionReach();
    bool isHeadingForBuilding() const;
};

}  // namespace Tovrane

#include "field/units/behaviour/police_behaviour_component.hpp"

#include "core/duty/game_manager.hpp"
#include "engine/log.hpp"
#include "field/units/object_base.hpp"
#include "field/units/police_base.hpp"
#include "incidents/report_base.hpp"

#include <algorithm>
#include <utility>

namespace Tovrane {

namespace {
/// World units: an order to a point this near a building is an order to the building.
constexpr float kBuildingReach = 1.f;
}  // namespace

void PoliceBehaviourComponent::update() {
    if (GameManager::instance->getGameTimeDelta() > 0.f) behaviourState->behave();
}

void PoliceBehaviourComponent::changeStateTo(PoliceBehaviourState& newState) {
    behaviourState->onNext();
    Log::debug("change state to: {}", newState.getName());
    behaviourState = &newState;
}

void PoliceBehaviourComponent::GoToPlace(Vec2 point, bool changeState, std::function<void()> onEnd) {
    removeAssignation();
    currentOrder = OrderGoToPlace{point};
    if (changeState) stateOnway.setActive();

    BaseFollower& follower = *BaseObject().Follower();
    if (onEnd) {
        follower.GoTo(point, std::move(onEnd));
    } else if (isHeadingForBuilding()) {
        // A trip can end in the very frame in which it first touches the building, before contacts are told.
        follower.GoOnto(point, [this] {
            BaseObject().dropCargo();
            GetReadyForNextCall();
        });
    } else {
        follower.GoTo(point, [this] { GetReadyForNextCall(); });
    }
}

void PoliceBehaviourComponent::GoToReport(ReportBase& report) {
    PoliceBase& unit = BaseObject();
    currentOrder = OrderGoToReport{&report};
    stateOnway.setActive();
    Log::debug("Going to a report");
    unit.visual.setSyreneBlue();

    removeAssignation();
    targetReport = &report;
    report.addAssigned(&unit);
    if (report.follower.hasRoute()) {
        stateChaseing.setActive();
        unit.Follower()->follow(report.follower);
    } else {
        driveToTargetReport();
    }
}

void PoliceBehaviourComponent::driveToTargetReport() {
    BaseObject().Follower()->GoOnto(targetReport->position(), [this] { OnPositionReach(); });
}

/// Arriving is a matter of contact. The end of the route only matters if the incident has moved or gone.
void PoliceBehaviourComponent::OnPositionReach() {
    Log::debug("OnPositionReach");
    if (targetReport) {
        driveToTargetReport();
        return;
    }
    BaseObject().showRadioText("offduty");
    statePatrol.setActive();
}

void PoliceBehaviourComponent::removeAssignation() {
    PoliceBase& unit = BaseObject();
    if (targetReport) std::erase(targetReport->assignedTeams, &unit);
    targetReport = {};
    unit.Follower()->followedObject = {};
}

void PoliceBehaviourComponent::GetReadyForNextCall() {
    Log::debug("Getting ready for next call");
    removeAssignation();
    statePatrol.setActive();
}

bool PoliceBehaviourComponent::isHeadingFor(const ObjectBase& building) const {
    const auto* order = std::get_if<OrderGoToPlace>(&currentOrder);
    return order != nullptr && distance(order->target, building.position()) < kBuildingReach;
}

bool PoliceBehaviourComponent::isHeadingForBuilding() const {
    return std::ranges::any_of(GameManager::instance->infastructureList,
                               [this](const auto& building) { return isHeadingFor(*building); });
}

void PoliceBehaviourComponent::goOff() {
    Log::warning("Team goes OFF!");
    stateOff.setActive();
    BaseObject().leaveReportOrder();
    BaseObject().setActive(false);
    GameManager::instance->checkIfEndDuty();
}

}  // namespace Tovrane

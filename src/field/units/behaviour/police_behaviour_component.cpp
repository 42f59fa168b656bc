#include "field/units/behaviour/police_behaviour_component.hpp"

#include "core/duty/game_events.hpp"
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
    Log::info("change state to: {}", newState.getName());
    behaviourState = &newState;
    setNewState(newState.getName());
}

/// The screens read the state's status text and icon from the state itself, in every frame.
void PoliceBehaviourComponent::setNewState(const std::string& stateName) {
    Log::info("On Set New State = {}", stateName);
}

void PoliceBehaviourComponent::Initialize() {
    behaviourState = &statePatrol;
}

void PoliceBehaviourComponent::SubscribeToEvents(GameEvents& events) {
    events.OnCallAllToReport.connect(
        *this, [this](const Ref<ReportBase>& report) { onCallAllAvailableUnits(report); });
    events.OnReportSelected.connect(*this,
                                    [this](const Ref<ReportBase>& report) { OnReportSelected(report); });
}

void PoliceBehaviourComponent::UnSubscribeFromEvents(GameEvents& events) {
    events.OnCallAllToReport.disconnect(*this);
    events.OnReportSelected.disconnect(*this);
}

void PoliceBehaviourComponent::onCallAllAvailableUnits(ReportBase* report) {
    Log::info("CALL ALL UNITS EVENT RECEIVED");
    // The incident of a call has no marker until its caller is located.
    if (report != nullptr) behaviourState->allUnitsCalledTo(*report);
}

void PoliceBehaviourComponent::OnReportSelected(ReportBase* report) {
    if (report == nullptr || GameManager::instance->SelectedPoliceTeam.get() != &BaseObject()) return;
    Log::info("TARGET POINTED!");
    behaviourState->goToReport(*report);
}

void PoliceBehaviourComponent::addOrder(std::shared_ptr<Order> order) {
    if (currentOrder) {
        ordersList.push_back(std::move(order));
        return;
    }
    currentOrder = std::move(order);
    currentOrder->execute();
}

void PoliceBehaviourComponent::cancelOrders() {
    currentOrder.reset();
    // Taken first: cancelling may give new orders.
    for (const auto& waiting : std::exchange(ordersList, {})) waiting->cancel();
}

void PoliceBehaviourComponent::forceOrder(std::shared_ptr<Order> order) {
    cancelOrders();
    addOrder(std::move(order));
}

std::shared_ptr<Order> PoliceBehaviourComponent::getNextOrder() {
    if (ordersList.empty()) return nullptr;
    std::shared_ptr<Order> next = std::move(ordersList.front());
    ordersList.pop_front();
    return next;
}

void PoliceBehaviourComponent::executeNextOrder() {
    currentOrder = getNextOrder();
    if (currentOrder) currentOrder->execute();
}

void PoliceBehaviourComponent::GoToPlace(Vec2 point, bool changeState, std::function<void()> onEnd) {
    removeAssignation();
    forceOrder(std::make_shared<OrderGoToPlace>(point, &BaseObject()));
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
    forceOrder(std::make_shared<OrderGoToReport>(&report, &unit));
    stateOnway.setActive();
    Log::info("Going to a report");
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
    Log::info("OnPositionReach");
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
    Log::info("Getting ready for next call");
    removeAssignation();
    statePatrol.setActive();
}

bool PoliceBehaviourComponent::isHeadingFor(const ObjectBase& building) const {
    // A building counts only as the end of a trip to a place; a trip to an incident has its own end.
    const auto* order = dynamic_cast<const OrderGoToPlace*>(currentOrder.get());
    return order != nullptr && distance(order->getTargetPlace(), building.position()) < kBuildingReach;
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

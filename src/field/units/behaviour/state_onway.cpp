#include "field/units/behaviour/state_onway.hpp"

#include "core/duty/game_manager.hpp"
#include "core/model/police_squad.hpp"
#include "core/services/game_orientation.hpp"
#include "field/scene/event_scene.hpp"
#include "field/units/object_base.hpp"
#include "field/units/police_base.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"

#include <utility>

namespace Tovrane {

namespace {
// Game seconds between two routes to a fleeing incident.
constexpr float kRerouteWhenFar = 5.f;
constexpr float kRerouteWhenNear = 1.f;
constexpr float kFarDistance = 25.f;  // world units

constexpr float kPursuitBraking = 10.f;  // speed that a runner loses per game second of contact

/// Whether the player is looking at the incident, or at its unit and nothing else.
bool isWatched(const std::shared_ptr<ReportInstance>& incident, const PoliceBase& unit) {
    const GameManager& game = *GameManager::instance;
    return game.DisplayedReport ? game.DisplayedReport == incident : game.SelectedPoliceTeam.get() == &unit;
}
}  // namespace

void PoliceBehaviourStateOnway::setActive() {
    controller_.changeStateTo(*this);
}

void PoliceBehaviourStateOnway::behave() {
    const auto* order = dynamic_cast<const OrderGoToReport*>(controller_.currentOrder.get());
    if (order == nullptr || !order->targetReport) return;
    ReportBase& runner = *order->targetReport;
    const bool wasPursuing = std::exchange(pursuing_, runner.behaviour.isOnRun());
    if (!pursuing_) {
        // Somebody else has stopped it. The last route leads to where it was, and would end short of it.
        if (wasPursuing) controller_.GoToReport(runner);
        return;
    }
    if (timeToChangeDir_ > 0.f) {
        timeToChangeDir_ -= GameManager::instance->getGameTimeDelta();
        return;
    }
    controller_.GoToReport(runner);
    timeToChangeDir_ =
        distance(unit().position(), runner.position()) > kFarDistance ? kRerouteWhenFar : kRerouteWhenNear;
}

void PoliceBehaviourStateOnway::collidesWith(Engine::Trigger& other) {
    if (controller_.targetReport.get() == &other.sceneObject()) {
        touchTarget(*controller_.targetReport);
    } else if (const auto* building = other.ownerAs<ObjectBase>()) {
        if (controller_.isHeadingFor(*building)) unit().dropCargo();
    } else {
        isInSearchCollider(other, false);
    }
}

void PoliceBehaviourStateOnway::touchTarget(ReportBase& report) {
    const std::string& service = unit().squad->service();
    if (report.follower.speed <= 0.f) {
        arriveAt(report);
    } else if (service == "police" || service == "army") {
        report.follower.speed -= kPursuitBraking * GameManager::instance->getGameTimeDelta();
    } else if (!unit().isTelling("unable")) {
        // Said anew in every frame, the voice would never get past its first syllable.
        unit().tellOnRadio("unable");
    }
}

void PoliceBehaviourStateOnway::arriveAt(ReportBase& report) {
    unit().Follower()->Abort();
    report.follower.acceleration = 0.f;
    report.follower.Abort();
    report.behaviour.startResolving();
    controller_.stateOnsite.setActive();

    // A scene with nothing left to do is resolved by the arrival itself, and its marker goes.
    const std::shared_ptr<ReportInstance> incident = report.reportInstance;
    incident->eventScene->addSquad(unit().squad);
    if (report.isActive() && isWatched(incident, unit()) && GameOrientation::isLandscape()) {
        GameManager::instance->showReportPanel(incident);
    }
}

}  // namespace Tovrane

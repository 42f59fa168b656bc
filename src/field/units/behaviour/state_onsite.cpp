/*
 * Holds a unit at its incident and decides whether it may obey the player's next order. The three
 * player orders go through leaveIfAllowed, which asks canLeaveReport and then calls
 * leaveReportOrder, before the base class carries the order out. The unit's own return skips that
 * question, and behave takes a squad that can no longer work out of service. The fighting state
 * shares all of this and differs in how it is entered.
 */
#include "field/units/behaviour/state_onsite.hpp"

#include "core/duty/game_manager.hpp"
#include "core/model/infrastructure.hpp"
#include "core/model/police_squad.hpp"
#include "field/scene/event_scene.hpp"
#include "field/scene/injuried.hpp"
#include "field/units/object_base.hpp"
#include "field/units/police_base.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"

#include <limits>

namespace Tovrane {

namespace {
/// The incident of a unit that is stuck, which therefore cannot leave it.
constexpr std::string_view kStuckSquadType = "rep_squadblock";

/// Distances count in whole units and the first of equals wins. The world's origin if the service has none.
Vec2 nearestHome(const PoliceBase& unit) {
    Vec2 home;
    int shortest = std::numeric_limits<int>::max();
    for (const auto& building : GameManager::instance->infastructureList) {
        const int way = static_cast<int>(distance(unit.position(), building->position()));
        // Buildings 12.9 and 12.1 away both count as 12, so the one listed first is kept.
        if (building->infrastructure->ofType->homeFor == unit.squad->service() && way < shortest) {
            shortest = way;
            home = building->position();
        }
    }
    return home;
}
}  // namespace

void PoliceBehaviourStateOnsite::setActive() {
    // targetReport is read without a check, so it must be set before this state is made active.
    unit().setPosition(controller_.targetReport->position());
    enter();
}

void PoliceBehaviourStateOnsite::enter() {
    controller_.changeStateTo(*this);
    // Set after the change, because an on-site state being left puts FRONT back in its own onNext.
    unit().setVisual(VISUAL_TYPES::BACK);
}

void PoliceBehaviourStateOnsite::onNext() {
    unit().setVisual(VISUAL_TYPES::FRONT);
}

void PoliceBehaviourStateOnsite::behave() {
    if (!unit().squad->canWork()) controller_.goOff();
}

void PoliceBehaviourStateOnsite::goToPlace(Vec2 place) {
    if (leaveIfAllowed()) PoliceBehaviourState::goToPlace(place);
}

void PoliceBehaviourStateOnsite::goToReport(ReportBase& report) {
    if (leaveIfAllowed()) PoliceBehaviourState::goToReport(report);
}

void PoliceBehaviourStateOnsite::goToBase(Vec2 position) {
    if (leaveIfAllowed()) PoliceBehaviourState::goToBase(position);
}

void PoliceBehaviourStateOnsite::goToBase() {
    unit().tellOnRadio("resolved");
    if (canBackToBase()) controller_.GoToPlace(nearestHome(unit()), true);
}

bool PoliceBehaviourStateOnsite::leaveIfAllowed() {
    if (!canLeaveReport()) return false;
    unit().leaveReportOrder();
    return true;
}

// A lone squad with one injured person on the scene is refused, yet once a second squad is there
// the first may go, unless it is fighting or the incident is of the stuck type.
bool PoliceBehaviourStateOnsite::canLeaveReport() {
    if (!controller_.targetReport) return true;
    const ReportInstance& incident = *controller_.targetReport->reportInstance;
    const auto& squads = incident.eventScene->squadsOnSite;
    const bool cameFirst = !squads.empty() && squads.front() == unit().squad;

    const char* refusal = nullptr;
    // NOLINTNEXTLINE(bugprone-branch-clone): "unable" twice, since being under fire ranks between the two
    if (cameFirst && squads.size() == 1 && incident.eventScene->countType<Injuried>() > 0) {
        refusal = "unable";
    } else if (unit().squad->isFighting()) {
        refusal = "underfire";
    } else if (cameFirst && incident.ofType->id == kStuckSquadType) {
        refusal = "unable";
    }
    if (refusal != nullptr) unit().tellOnRadio(refusal);
    return refusal == nullptr;
}

// Enters without moving the unit onto the incident's position.
void PoliceBehaviourStateFighting::setActive() {
    unit().visual.setSyreneRed();
    enter();
}

}  // namespace Tovrane

/*
 * Supplies the default answers of a unit's states to orders, sightings and search sectors.
 * Movement orders go to the controller and are acknowledged on the radio, while some handlers
 * merely log until a derived state overrides them. Derived states also call back into these
 * versions, as patrol does when it adds its own service check after the sighting test here.
 */
#include "field/units/behaviour/police_behaviour_state.hpp"

#include "core/duty/game_manager.hpp"
#include "core/duty/screens/tutorial.hpp"
#include "core/model/police_squad.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/text.hpp"
#include "field/units/police_base.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"
#include "incidents/search/search_area.hpp"

namespace Tovrane {

namespace {
constexpr float kReactionBonusOnSight = 15.f;  // game seconds
}

PoliceBase& PoliceBehaviourState::unit() const {
    return controller_.BaseObject();
}

void PoliceBehaviourState::setActive() {
    controller_.changeStateTo(*this);
    // Abort also clears the stored arrival action, so a trip begun under the earlier state cannot
    // finish in this one.
    unit().Follower()->Abort();
}

void PoliceBehaviourState::allUnitsCalledTo(ReportBase& /*report*/) {
    Log::info("DEFAULT allUnitsCalledTo");
}

void PoliceBehaviourState::goToPlace(Vec2 place) {
    controller_.GoToPlace(place, true);
    unit().tellOnRadio("go");
}

void PoliceBehaviourState::goToReport(ReportBase& report) {
    Log::info("DEFAULT goToReport");
    controller_.GoToReport(report);
    report.visual.blinkOnSet();
    unit().tellOnRadio("go");
}

void PoliceBehaviourState::goToBase(Vec2 position) {
    tutorial().notifyAction(TUTORIALACTION::SEND);
    if (canBackToBase()) controller_.GoToPlace(position, true);
    unit().tellOnRadio("go");
}

void PoliceBehaviourState::goToBase() {
    Log::info("DEFAULT goToBase");
}

void PoliceBehaviourState::targetReached() {
    Log::info("DEFAULT targetReached");
}

void PoliceBehaviourState::targetRunsAway() {
    Log::info("DEFAULT targetRunsAway");
}

bool PoliceBehaviourState::ReactToVision(ReportBase& report) {
    ReportInstance& incident = *report.reportInstance;
    // The draw is made anew at each call: with a visibility of 0.3, a value of 0.2 notices the
    // incident and 0.5 does not.
    if (incident.ofType->visibility <= Engine::random().value() || report.hided) return false;
    unit().showRadioText("isaw", Text::toUpper(incident.ofType->name));
    // A unit parked in sight looks every second. Unbounded, that would keep the incident, and with it the
    // duty, going for ever.
    const float dutyLeft = GameManager::instance->timeLeft;
    // With 100 seconds of duty left and a timeToReact of 60, the bonus is given only below 160, so
    // 159 becomes 174 and a look right after adds nothing.
    if (dutyLeft > 0 && incident.timeLeftToReact < dutyLeft + incident.ofType->timeToReact) {
        incident.timeLeftToReact += kReactionBonusOnSight;
    }
    return true;
}

bool PoliceBehaviourState::canBackToBase() {
    if (unit().isFirePlane()) GameManager::instance->takeBackReinforcement(&unit());
    return unit().hasBase();
}

void PoliceBehaviourState::isInSearchCollider(Engine::Trigger& other, bool patrolling) {
    if (auto* sector = other.ownerAs<SearchArea>()) {
        sector->startSearchingArea(unit(), patrolling);
        // A sector that has just been cleared is gone, and nobody is inside it any more.
        unit().inSearchArea = sector->isActive();
    }
}

void PoliceBehaviourState::stopCollideWith(Engine::Trigger& other) {
    // Triggers owned by anything but a search area leave the flag as it is.
    if (auto* sector = other.ownerAs<SearchArea>()) {
        sector->animating = false;
        unit().inSearchArea = false;
    }
}

}  // namespace Tovrane

/*
 * Keeps a free unit busy: behave counts game time down and, at zero, nextPatrolPoint sends the
 * unit to a random spot around its base point. One timer serves for both the first rest and the
 * length of a leg.
 */
#include "field/units/behaviour/state_patrol.hpp"

#include "core/duty/game_manager.hpp"
#include "core/model/police_squad.hpp"
#include "engine/random.hpp"
#include "field/units/police_base.hpp"

namespace Tovrane {

namespace {
// Game seconds.
constexpr float kShortestRest = 2.f;
constexpr float kLongestRest = 5.f;
constexpr float kLongestLeg = 30.f;

constexpr float kPatrolRange = 10.f;  // world units from the base point, on each axis
}  // namespace

void PoliceBehaviourStatePatrol::setActive() {
    PoliceBehaviourState::setActive();
    timeToThink_ = Engine::random().range(kShortestRest, kLongestRest);
    basePoint_ = unit().position();
    unit().visual.setSyreneNone();
}

void PoliceBehaviourStatePatrol::behave() {
    const GameManager& game = *GameManager::instance;
    if (!game.dutyMode || !unit().squad->vehicleType().patrols) return;
    if (!basePoint_) basePoint_ = unit().position();
    timeToThink_ -= game.getGameTimeDelta();
    if (timeToThink_ <= 0.f) nextPatrolPoint();
}

void PoliceBehaviourStatePatrol::nextPatrolPoint() {
    // The offset is taken from the base point, not from the unit, so patrols do not drift: from 50
    // the next point lies between 40 and 60 on that axis.
    const Vec2 offset{Engine::random().range(-kPatrolRange, kPatrolRange),
                      Engine::random().range(-kPatrolRange, kPatrolRange)};
    // A leg that takes longer than this is given up for a new point; arriving earlier sets the
    // timer to zero.
    timeToThink_ = kLongestLeg;
    controller_.GoToPlace(*basePoint_ + offset, false, [this] { timeToThink_ = 0.f; });
}

void PoliceBehaviourStatePatrol::allUnitsCalledTo(ReportBase& report) {
    controller_.GoToReport(report);
}

void PoliceBehaviourStatePatrol::collidesWith(Engine::Trigger& other) {
    isInSearchCollider(other, true);
}

bool PoliceBehaviourStatePatrol::ReactToVision(ReportBase& report) {
    // The base test runs first, so other services still call out the sighting and may grant the
    // bonus, but stay put.
    if (!PoliceBehaviourState::ReactToVision(report) || unit().squad->service() != "police") return false;
    unit().showRadioText("patrolonway");
    goToReport(report);
    return true;
}

}  // namespace Tovrane

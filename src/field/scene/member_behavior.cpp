/*
 * Runs one member's conduct on site as a machine of three states. Waiting rates the scene's
 * elements once per think interval and starts on the best one; working presses on with the target
 * until it is resolved, then runs its end actions; fighting fires whenever the fighter's countdown
 * has run out, and goes back to waiting when no fighting suspect is left. initiate has to set the
 * scene before work or fight can run, and leaveReport clears it. The work target is kept alive by
 * a shared pointer, while the shooting target is a weak link that may expire.
 */
#include "field/scene/member_behavior.hpp"

#include "core/model/fighter.hpp"
#include "core/model/person_details.hpp"
#include "core/model/police_squad.hpp"
#include "core/model/police_vehicle.hpp"
#include "core/model/team_member.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "field/scene/event_criminal.hpp"
#include "field/scene/event_scene.hpp"
#include "field/scene/event_timer.hpp"
#include "field/scene/on_site_view.hpp"
#include "field/units/police_base.hpp"
#include "incidents/report_instance.hpp"

namespace Tovrane {
namespace {

constexpr float kThinkInterval = 1.f;  // game seconds
constexpr float kExperiencePerElement = 100.f;
/// This rank doubles a member's efficiency.
constexpr float kTopRank = 6.f;
constexpr float kVehicleBonus = 0.5f;
constexpr float kDefusalKitBonus = 5.f;

// A null person gives an empty link, for which fight then picks a random suspect.
std::weak_ptr<EventPerson> linkTo(EventPerson* person) {
    return person ? std::static_pointer_cast<EventPerson>(person->shared_from_this()) : nullptr;
}

}  // namespace

void MemberBehavior::initiate(EventScene& newScene) {
    scene = &newScene;
    workTarget.reset();
    // On arrival only police join a fight that is going on; the others start by looking for work.
    state = scene->fightOnGoing && member->type == "police" ? MemberState::FIGHTING : MemberState::WAITING;
}

void MemberBehavior::leaveReport() {
    state = MemberState::WAITING;
    workTarget.reset();
    shootTarget.reset();
    if (!scene) return;
    // Not only the work target: a member who turns to something else stays listed on what went before.
    for (const auto& element : scene->getElements()) element->stopResolveBy(*member);
    if (IOnSitePanel* panel = scene->onSitePanel()) panel->removePoliceman(*member);
    scene = nullptr;
}

void MemberBehavior::leaveTask() {
    if (workTarget) workTarget->stopResolveBy(*member);
    state = MemberState::WAITING;
}

void MemberBehavior::iterate(float virtualTime) {
    switch (state) {
    case MemberState::WAITING: wait(virtualTime); break;
    case MemberState::WORKING: work(); break;
    case MemberState::FIGHTING: fight(virtualTime); break;
    }
}

void MemberBehavior::wait(float virtualTime) {
    // A rolling conversation also halts the countdown, which later resumes from where it stood.
    if (scene && scene->reportInstance->isRollingConversation()) return;
    timeToThink -= virtualTime;
    if (timeToThink > 0) return;
    timeToThink = kThinkInterval;
    pickElement();
    // The scene is tested again because pickElement returns without a choice when there is none.
    if (state != MemberState::WORKING && scene) scene->checkResolved(*member);
}

void MemberBehavior::pickElement() {
    if (!scene) {
        Log::error("NULL SCENE ELEMENTS!!!");
        return;
    }
    EventElement* best = nullptr;
    int bestPriority = 0;
    for (const auto& element : scene->getElements()) {
        // The comparison is strict, so of equal priorities the first listed wins, and a priority
        // of 0 is never chosen.
        if (const int priority = priorityFor(*element); priority > bestPriority) {
            best = element.get();
            bestPriority = priority;
        }
    }
    if (best) {
        state = MemberState::WORKING;
        startOn(*best);
    }
}

void MemberBehavior::startOn(EventElement& element) {
    workTarget = element.shared_from_this();
    element.startResolveBy(*member);
}

void MemberBehavior::work() {
    // Finishing the work can take the member off the site.
    EventScene& site = *scene;
    // This copy keeps the target alive when resolve removes it from the scene, and while its end
    // actions run.
    const auto target = workTarget;
    // Somebody else may have finished or removed the target since the last step; it is then
    // dropped without experience. A member's own finished target is let go here too, one step
    // later, because success below leaves the state unchanged.
    if (!site.holds(*target) || !target->isActive || target->isResolved()) {
        state = MemberState::WAITING;
        workTarget.reset();
        return;
    }
    if (!target->resolve(*this)) return;
    // A standard exception from an end action is only logged, so the member still gets the
    // experience and the scene is still checked.
    try {
        target->executeActionsOnEnd();
    } catch (const std::exception& error) {
        Log::info("error executing actions.. {}", error.what());
    }
    Log::info("{} resolved!", target->getCode());
    member->addExperience(kExperiencePerElement);
    site.checkResolved(*member);
}

void MemberBehavior::fight(float virtualTime) {
    // The countdown belongs to the fighter, and the reference writes the change back to it.
    float& timeToShoot = member->fighter->timeToShoot;
    timeToShoot -= virtualTime;
    if (timeToShoot >= 0) return;
    auto opponent = shootTarget.lock();
    // A good target is kept from shot to shot. An expired link locks to null, which counts as not
    // worth shooting and leads to a new random choice.
    if (!isWorthShooting(opponent.get())) {
        const auto suspects = scene->getFightingCriminals();
        opponent = suspects.empty() ? nullptr : Engine::random().pick(suspects);
        shootTarget = opponent;
    }
    if (opponent) {
        member->shootAt(*opponent);
        return;
    }
    state = MemberState::WAITING;
    // This ends the fight for the scene as a whole, so police who arrive later start out waiting.
    scene->fightOnGoing = false;
    unit().visual.setSyreneBlue();
}

bool MemberBehavior::isWorthShooting(const EventPerson* person) const {
    // The cast gives null for a null person and for anybody who is not a criminal, so neither is
    // shot at.
    const auto* suspect = dynamic_cast<const EventCriminal*>(person);
    return suspect && scene->holds(*suspect) && suspect->state == EventCriminal::CRIMINAL_STATES::FIGHTING &&
           suspect->getHealthPoints() >= Fighter::kInjuredBelow;
}

int MemberBehavior::priorityFor(const EventElement& element) const {
    if (!element.isActive || dynamic_cast<const EventTimer*>(&element)) return 0;
    const float priority = priorities[element.getCode()];
    if (element.isResolved() || element.getBlockingElement()) return 0;
    // Work at priority 4 falls to 3 once somebody is on it, so untouched work at 4 goes first. At
    // priority 1 it falls to 0, which rules out a second helper, by choice or by order.
    return static_cast<int>(element.resolvers.empty() ? priority : priority - 1);
}

float MemberBehavior::getEfficiencyFor(const std::string& code) const {
    // Rank multiplies, while the later bonuses add. A base of 1.5 at rank 3 gives 2.25, and a
    // matching vehicle makes it 2.75 before buffs.
    float result = efficiency[code] * (1 + static_cast<float>(member->appearance->rank) / kTopRank);
    const PoliceSquad* squad = member->assignedTo;
    if (squad && !squad->vehicles.empty() && squad->vehicleType().bonus.find(code) != std::string::npos) {
        result += kVehicleBonus;
    }
    return result + member->getBuffFor(code);
}

float MemberBehavior::getEfficiencyFor(const EventElement& element) const {
    // The kit counts only for the element whose id is "bomb", and its bonus is not scaled by rank.
    const bool defusing = element.id == "bomb" && member->hasEquipment("e_defuse");
    return getEfficiencyFor(element.getCode()) + (defusing ? kDefusalKitBonus : 0);
}

void MemberBehavior::fightStartsBy(EventCriminal* suspect) {
    shootTarget = linkTo(suspect);
    state = MemberState::FIGHTING;
}

void MemberBehavior::attackedBy(Fightable* shooter) {
    // Somebody who is down can still be shot at, and must not take the fight into the next duty.
    if (!scene) return;
    shootTarget = linkTo(dynamic_cast<EventPerson*>(shooter));
    state = MemberState::FIGHTING;
}

void MemberBehavior::tryToResolve(EventElement& element) {
    auto* person = dynamic_cast<EventPerson*>(&element);
    // During a fight, an order on a person redirects the fire. The next shot still passes
    // isWorthShooting, so anyone but a fighting suspect is replaced by a random one.
    if (state == MemberState::FIGHTING && person) {
        shootTarget = linkTo(person);
        tellOnRadio("roger", kRemarkSeconds, true, "", false);
    } else if (priorityFor(element) > 0 && getEfficiencyFor(element) > 0) {
        tellOnRadio("roger", kRemarkSeconds, true, "", false);
        startOn(element);
    } else {
        tellOnRadio("unable", kRemarkSeconds, true, "", false);
    }
}

PoliceBase& MemberBehavior::unit() const {
    return *member->assignedTo->uiElement;
}

void MemberBehavior::tellOnRadio(const std::string& textId, int seconds, bool playRadio,
                                 const std::string& value, bool registerOnNews) const {
    unit().tellOnRadio(textId, seconds, playRadio, value, registerOnNews);
}

}  // namespace Tovrane

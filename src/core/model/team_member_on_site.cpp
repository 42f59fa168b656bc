/*
 * Carries a member through combat at an incident, up to going down and being replaced on the scene
 * by a casualty. Attacks reach the behaviour first and then the fighter, which holds the health.
 * Going down takes the member out of the squad, so the steps that need the squad or the scene come
 * before it leaves.
 */
#include "core/model/level_data.hpp"
#include "core/model/team_member.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "field/scene/event_scene.hpp"
#include "field/scene/injuried.hpp"
#include "field/scene/member_behavior.hpp"
#include "incidents/report_instance.hpp"

#include <algorithm>

namespace Tovrane {

void TeamMember::takeDamage(Fightable* shooter, const EquipmentInstance* weapon) {
    // Going down can remove the squad's reference, so this one keeps the object alive until the
    // method returns.
    const auto keepAlive = shared_from_this();
    behavior_->attackedBy(shooter);
    const bool hasVehicle = assignedTo != nullptr && !assignedTo->vehicles.empty();
    // The attacker has been noted by now, even if the armour stops the hit. With armour 0.3 a draw
    // of 0.2 stops it and 0.5 lets it through.
    if (hasVehicle && Engine::random().value() < assignedTo->vehicleType().armour) return;
    fighter->takeDamage(shooter, weapon);
}

void TeamMember::shootAt(Fightable& target) {
    fighter->shootAt(target);
}

void TeamMember::notifyIsShotAtBy(Fightable* shooter) {
    behavior_->attackedBy(shooter);
}

void TeamMember::makeInjuried() {
    constexpr int kRadioSeconds = 5;
    constexpr float kFastestBleeding = -0.5f;  // health points per game second
    constexpr float kSlowestBleeding = -0.05f;

    const auto self = shared_from_this();
    // Leaving the squad clears `assignedTo`, so a second notification for the same member ends
    // here and adds no second casualty.
    if (behavior_->scene == nullptr || assignedTo == nullptr ||
        std::ranges::count(assignedTo->members, self) == 0) {
        Log::warning("Not assigned anymore - not doing");
        return;
    }

    LevelData& game = LevelData::require();
    EventScene& scene = *behavior_->scene;
    behavior_->tellOnRadio("officerdown", kRadioSeconds, true, "", true);
    scene.reportInstance->addReportEntry(WendraxManager::Get("afterActionReport.injured_on_duty", getName()));

    // Must precede `unassignThis`, which nulls `assignedTo`. Reinforcements do not join the
    // player's free personnel.
    if (!assignedTo->reinforcements) game.returnMemberToResources(self);
    unassignThis();
    game.statistics.addTeamMemberEvent(self, TeamMemberEventType::HEAVILY_INJURED);
    behavior_->leaveReport();

    const auto casualty = std::make_shared<Injuried>(&scene, appearance);
    // The same Fighter object, not a copy, so the casualty continues with the member's health.
    casualty->fighter = fighter;
    // A casualty with 40 health points left would lose them in 80 to 800 game seconds.
    casualty->hpChange = Engine::random().range(kFastestBleeding, kSlowestBleeding);
    casualty->whatWasIt = self;
    // Names repeat among the personnel, and a second namesake who goes down at the same incident must not be
    // lost from it.
    std::string id = getName();
    // The first keeps the plain name, the next gets " 2" appended, then " 3", until an id is free.
    for (int namesake = 2; scene.getElement(id); ++namesake) id = fmt::format("{} {}", getName(), namesake);
    scene.addElement(id, casualty);
}

OnSiteElementUI* TeamMember::getRelatedElem() const {
    return behavior_->workTarget ? behavior_->workTarget->iconObject : nullptr;
}

OnSiteElementUI* TeamMember::getFightingElem() const {
    // The target is held weakly; once it is gone, the result is null.
    const auto target = behavior_->shootTarget.lock();
    return target ? target->getOnSiteElement() : nullptr;
}

void TeamMember::tryToResolve(EventElement& element) {
    behavior_->tryToResolve(element);
}

}  // namespace Tovrane

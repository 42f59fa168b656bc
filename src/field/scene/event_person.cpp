/*
 * Lets a person in a scene be hurt, become a casualty and die. Damage goes to the person's
 * Fighter, while notifyInjuried and die put an Injuried or an EventDead in the person's place,
 * with the same appearance and the same id. A person who has been replaced is no longer held by
 * the scene, so a later call of either on the old object changes nothing.
 */
#include "field/scene/event_person.hpp"

#include "core/model/equipment.hpp"
#include "core/model/fighter.hpp"
#include "core/model/level_data.hpp"
#include "core/model/person_details.hpp"
#include "core/model/team_member.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "field/scene/event_dead.hpp"
#include "field/scene/event_scene.hpp"
#include "field/scene/injuried.hpp"
#include "incidents/report_instance.hpp"

namespace Tovrane {
namespace {

// With 30 hit points left, a casualty lasts 600 game seconds at this rate and 60 at the fastest.
constexpr float kSlowestBleeding = 0.05f;  // hit points per game second
constexpr float kFastestBleeding = 0.5f;
constexpr float kOpinionCostOfDeath = 10.f;

}  // namespace

// The empty details stand in for a null argument, so that methods such as getName can use
// appearance without a check.
EventPerson::EventPerson(EventScene* scene, std::shared_ptr<PersonDetails> appearance)
    : EventElement(scene),
      fighter(std::make_shared<Fighter>(this)),
      appearance(appearance ? std::move(appearance) : std::make_shared<PersonDetails>()) {}

std::string EventPerson::getName() const {
    return text.empty() ? fmt::format("{} ({})", appearance->name, typeName) : text;
}

void EventPerson::takeDamage(Fightable* shooter, const EquipmentInstance* weapon) {
    const auto self = shared_from_this();  // the hit may replace the person in the scene
    fighter->takeDamage(shooter, weapon);
}

void EventPerson::shootAt(Fightable& /*target*/) {
    Log::error("shouldnt happen");
}

float EventPerson::getHealthPoints() const {
    return fighter->healthPoints;
}

void EventPerson::setHealthPoints(float hp) {
    fighter->healthPoints = hp;
}

OnSiteElementUI* EventPerson::getOnSiteElement() const {
    return fighter->fightIcon;
}

float EventPerson::getMarksmanship() const {
    return fighter->marksmanship;
}

std::string EventPerson::getTypeSprite() const {
    const std::string code = getPersonTypeCode();
    // The code "Suspect" gives "Icons/PersonIcons/PersonIcon_Suspect". Without a code the result
    // stays empty instead of naming a picture that ends in the bare prefix.
    return code.empty() ? code : "Icons/PersonIcons/PersonIcon_" + code;
}

void EventPerson::setWeapon(const std::string& equipmentId) {
    Log::info("weapon set: '{}'", equipmentId);
    weapon = EquipmentInstance::make(equipmentId);
}

void EventPerson::notifyInjuried() {
    if (!scene->holds(*this)) return;
    addReportLine("afterActionReport.severly_injured", getName());
    const auto casualty = std::make_shared<Injuried>(scene, appearance);
    // The minus turns the drawn rate into a loss.
    casualty->hpChange = -Engine::random().range(kSlowestBleeding, kFastestBleeding);
    replaceWith(casualty);
}

void EventPerson::die() {
    if (!scene->holds(*this)) return;
    addReportLine("afterActionReport.has_died", getName());
    lowerOpinion(kOpinionCostOfDeath);
    LevelData& city = LevelData::require();
    ++city.statistics.death;

    const auto body = std::make_shared<EventDead>(scene, appearance);
    // Only somebody who stands for a team member gets here. The body keeps the link to the member,
    // who is counted as a loss and taken off the list of unassigned officers.
    if (const auto member = std::dynamic_pointer_cast<TeamMember>(whatWasIt)) {
        body->whatWasIt = member;
        city.statistics.addTeamMemberEvent(member, TeamMemberEvent::TeamMemberEventType::DEAD);
        std::erase(city.unassignedPoliceman, member);
    }
    // Has to stay the last step: the scene may have held the last reference, so this object may be
    // gone once the call returns.
    replaceWith(body);
}

void EventPerson::lowerOpinion(float points) const {
    ReportInstance& incident = *scene->reportInstance;
    incident.finalOpinion -= points;
    incident.onIgnoreOpinion -= points;
    incident.onIgnoreOpinionSet = true;
}

}  // namespace Tovrane

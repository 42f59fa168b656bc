/*
 * Runs a suspect on site as a state machine that goes from free through questioning or fighting to
 * resolved or chained. `iterate` takes game time off the clocks and, when one runs out, lets a
 * questioned suspect turn to fighting, or a fighting one give up, shoot or flee. The members' side
 * comes in through `startResolveBy` and `resolve`, which works off `timeToResolve` and then
 * settles the outcome in `resolveType`. An arrest hands the suspect to the member's unit or, when
 * that is full, leaves a chained double to wait for transport.
 */
#include "field/scene/event_criminal.hpp"

#include <algorithm>

#include "core/duty/game_manager.hpp"
#include "core/model/equipment.hpp"
#include "core/model/fighter.hpp"
#include "core/model/level_data.hpp"
#include "core/model/team_member.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences_edit.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "field/scene/element_codes.hpp"
#include "field/scene/event_scene.hpp"
#include "field/scene/member_behavior.hpp"
#include "field/units/police_base.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"
#include "incidents/report_type.hpp"

namespace Tovrane {
namespace {

using State = EventCriminal::CRIMINAL_STATES;
using Outcome = EventCriminal::CRIMINAL_TYPE;

// Game seconds.
constexpr float kShortestWork = 40.f;
constexpr float kLongestWork = 60.f;
constexpr float kFirstDecision = 3.f;
constexpr float kDecisionWhileFighting = 2.f;
constexpr float kDecisionWhileQuestioned = 23.f;
constexpr float kImpatienceAtFullRisk = 15.f;

// Multiplied by the level's difficulty, this is the lower end of the draw: at difficulty 2,
// marksmanship lies between 0.5 and 1.
constexpr float kLeastMarksmanshipPerDifficulty = 0.25f;
/// A suspect thinks of giving up at or below this many hit points, less so many at full fight risk.
constexpr float kGiveUpHealth = 120.f;
constexpr float kGiveUpHealthAtFullRisk = 100.f;
/// From this fight risk on, a suspect shrugs off a taser and joins other people's fights readily.
constexpr float kHardenedRisk = 0.5f;
/// Above this fight risk, no number of officers impresses.
constexpr float kFearlessRisk = 0.7f;
constexpr float kDeterrencePerOfficer = 0.1f;
constexpr float kOpinionCostOfEscape = 4.f;

constexpr const char* kCuffsOverlay = "Icons/OnSite/on_site_cuffs";

const char* overlayFor(Outcome outcome) {
    switch (outcome) {
    case Outcome::PRISON: return kCuffsOverlay;
    case Outcome::BILL: return "Icons/OnSite/on_site_fined";
    case Outcome::NONE: break;
    }
    return "Icons/OnSite/on_site_checked";
}

float draw() {
    return Engine::random().value();
}

bool alwaysFight() {
    return PreferencesEdit::instance->alwaysFight;
}

/// On site, on their feet or not.
bool isWithinReach(const EventScene& scene, const TeamMember& member) {
    // A member who is down can be on the scene as a person element whose `whatWasIt` points back
    // to them. Without this check, a shooter would drop such a victim at once.
    const auto standsForMember = [&](const std::shared_ptr<EventElement>& element) {
        const auto* person = dynamic_cast<const EventPerson*>(element.get());
        return person && person->whatWasIt.get() == &member;
    };
    return scene.isOnSite(member) || std::ranges::any_of(scene.getElements(), standsForMember);
}

}  // namespace

EventCriminal::EventCriminal(EventScene* scene) : EventPerson(scene) {
    setState(State::FREE);
    timeToResolve = Engine::random().range(kShortestWork, kLongestWork);
    iconName = "Icons/OnSite/on_site_person";
    typeName = WendraxManager::Get("ee.suspect");
    personTypeCode = "Suspect";
    const float difficulty = LevelData::require().difficulty;
    fighter->marksmanship = Engine::random().range(kLeastMarksmanshipPerDifficulty * difficulty, 1.f);
}

// Sets no state, names or work time. The chained prisoner built on it fills in its own and ends by
// `taken`, not by time.
EventCriminal::EventCriminal(EventScene* scene, std::shared_ptr<PersonDetails> appearance)
    : EventPerson(scene, std::move(appearance)) {}

void EventCriminal::setState(State newState) {
    state = newState;
    // Every call restarts the decision clock, even into the same state, so `setFightRisk` has to
    // come after it or its shortening is lost.
    timeToThink = kFirstDecision;
    if (state == State::RESOLVING) {
        setIconOverlay(overlayFor(resolveType), true);
    } else if (state == State::INCHAINS) {
        setIconOverlay(kCuffsOverlay, false);
    }
}

void EventCriminal::setFightRisk(float risk) {
    fightRisk = risk;
    // With a risk of 0.8 and a draw of 0.5 this takes off 6 seconds, more than the 3 of a first
    // decision, so the suspect decides in the first frame of questioning. Repeated calls add up.
    timeToThink -= draw() * risk * kImpatienceAtFullRisk;
}

// A free suspect's clock stands still; it runs only during questioning or a fight.
void EventCriminal::iterate(float virtualTime) {
    if (state == State::FIGHTING) {
        fighter->timeToShoot -= virtualTime;
        timeToThink -= virtualTime;
        if (timeToThink < 0) considerGivingUp();
        if (fighter->timeToShoot < 0) shootOrEscape();
    } else if (state == State::RESOLVING) {
        timeToThink -= virtualTime;
        if (timeToThink < 0) considerFighting();
    }
}

void EventCriminal::considerFighting() {
    // Set before the draw, so a suspect who stays calm decides again in 23 seconds; a fight
    // overwrites it through `setState`.
    timeToThink = kDecisionWhileQuestioned;
    // At risk 0.6 with a deterrence of 0.2, four draws in ten start a fight. A deterrence above
    // the risk leaves no chance unless `alwaysFight` is on.
    if (draw() <= fightRisk - PolToCrimRatioModif() || alwaysFight()) {
        setState(State::FIGHTING);
        // Told after the change of state, so this suspect is no longer calm and would ignore the
        // news if it came back.
        scene->notifyFightStartsBy(*this);
        Log::info("CRIMINAL STARTS FIGHT!");
    }
}

void EventCriminal::considerGivingUp() {
    timeToThink = kDecisionWhileFighting;
    // At risk 0.5 the limit is 120 - 50 = 70 hit points, at full risk only 20.
    const bool hurtEnough = getHealthPoints() <= kGiveUpHealth - kGiveUpHealthAtFullRisk * fightRisk;
    // A subdued suspect skips the health test, the draw and `alwaysFight`. For the others a higher
    // risk makes giving up rarer: at 0.8, about two draws in ten.
    if (giveUp || (hurtEnough && fightRisk < draw() && !alwaysFight())) {
        setState(State::RESOLVING);
        target.reset();
        resolveType = Outcome::PRISON;
        // Without risk, a new fight is all but ruled out unless `alwaysFight` is on or somebody
        // shoots at the suspect.
        fightRisk = 0;
        addReportLine("afterActionReport.gaveup", getName());
        Log::warning("criminal gives up!");
    }
}

void EventCriminal::shootOrEscape() {
    // The same victim is kept from shot to shot while within reach. Otherwise a new one is drawn,
    // and with no member to draw the suspect flees.
    auto victim = target.lock();
    if (!victim || !isWithinReach(*scene, *victim)) {
        victim = getTarget();
        target = victim;
    }
    if (!victim) {
        escape();
        return;
    }
    fighter->shootAt(*victim);
    const float health = victim->getHealthPoints();
    // Health is read after the shot. An injured victim is let go with a chance equal to the fight
    // risk, one below zero in any case, and the next shot looks for a target again.
    if ((health < Fighter::kInjuredBelow && draw() < fightRisk) || health < 0) target.reset();
}

void EventCriminal::escape() {
    scene->criminalsEscaped = true;
    addReportLine("afterActionReport.escaped", getName());
    lowerOpinion(kOpinionCostOfEscape);
    // Must stay last, because the scene may be the final owner; `iterate` does nothing after it
    // either.
    scene->removeElement(*this);
}

std::shared_ptr<TeamMember> EventCriminal::getTarget() const {
    const auto members = scene->getMembers();
    return members.empty() ? nullptr : Engine::random().pick(members);
}

float EventCriminal::PolToCrimRatioModif() const {
    const auto suspects = std::ssize(scene->getCriminals());
    // The test for no suspects also guards the division below.
    if (fightRisk > kFearlessRisk || suspects == 0) return 0;
    const auto officers = std::ranges::count_if(scene->getMembers(),
                                                [](const auto& member) { return member->type == "police"; });
    // Whole numbers only: five officers against two suspects count as 2 and lower the chance by
    // 0.2, while one officer against two counts as 0.
    const auto officersPerSuspect = officers / suspects;
    return static_cast<float>(officersPerSuspect) * kDeterrencePerOfficer;
}

void EventCriminal::notifyFightStarts() {
    if (!isCalm()) return;
    // Risk 0.4 joins with a chance of 0.2, risk 0.5 with the full 0.5. Officers on site do not
    // lower it here.
    const float chance = fightRisk < kHardenedRisk ? fightRisk / 2 : fightRisk;
    // Joining does not notify the scene, so one outbreak causes no chain of further notices.
    if (draw() < chance || alwaysFight()) setState(State::FIGHTING);
}

void EventCriminal::notifyIsShotAtBy(Fightable* /*shooter*/) {
    if (isCalm()) setState(State::FIGHTING);
}

void EventCriminal::takeDamage(Fightable* shooter, const EquipmentInstance* weapon) {
    // No weapon counts as ordinary damage. A taser or pepper spray costs no health; below risk 0.5
    // it sets `giveUp`, which is read only at the next decision in a fight.
    const bool harmless = weapon && (weapon->ofTypeId == "e_taser" || weapon->ofTypeId == "e_peppers");
    if (!harmless) {
        EventPerson::takeDamage(shooter, weapon);
    } else if (fightRisk < kHardenedRisk) {
        giveUp = true;
    }
}

void EventCriminal::startResolveBy(TeamMember& member) {
    EventPerson::startResolveBy(member);
    Log::info("CRIMINAL IS BEEING RESOLVED!");
    // Only a free suspect changes state: a fighter is not calmed by being approached, and a second
    // member does not restart the clock of a questioned one.
    if (state == State::FREE) setState(State::RESOLVING);
    // If the questioning turns into a fight, the first shot goes to this member while within
    // reach.
    target = member.weak_from_this();
}

bool EventCriminal::resolve(MemberBehavior& member) {
    timeToResolve -= workThisFrame(member);
    if (!isResolved()) return false;
    switch (resolveType) {
    case Outcome::NONE:
        setState(State::RESOLVED);
        addReportLine("afterActionReport.checked_reported", getName());
        member.tellOnRadio("checked", MemberBehavior::kRemarkSeconds, false, "", false);
        break;
    case Outcome::BILL:
        scene->reportInstance->addReportEntry(
            PopUpManager::replaceValues("afterActionReport.ticket_given", getName(), std::to_string(bill)));
        LevelData::require().addBill(bill);
        member.tellOnRadio("billgiven", MemberBehavior::kRemarkSeconds, false, std::to_string(bill), false);
        setState(State::RESOLVED);
        break;
    case Outcome::PRISON: arrest(member); break;
    }
    return true;
}

void EventCriminal::arrest(MemberBehavior& member) {
    addReportLine("afterActionReport.put_chains", getName());
    if (member.unit().hasFreePlace()) {
        setState(State::RESOLVED);
        // Handed over while the scene still holds the suspect, and removed only then.
        member.unit().takeCriminal(sharedAs<EventCriminal>());
        scene->removeElement(*this);
        return;
    }
    member.tellOnRadio("poltransreq", MemberBehavior::kRequestSeconds, true, "", true);
    if (scene->isSearchMarker()) {
        awaitTransportAtSearchedIncidents();
    } else {
        replaceWith(std::make_shared<EventCriminalInChains>(*this, scene));
    }
}

// A search marker goes when the search ends, so a prisoner left there would never be fetched.
void EventCriminal::awaitTransportAtSearchedIncidents() {
    const std::string& typeName = scene->reportInstance->ofType->name;
    for (const auto& marker : GameManager::instance->reportList) {
        const ReportInstance& incident = *marker->reportInstance;
        if (!incident.isKind(ReportKind::kSearch) || incident.ofType->name != typeName) continue;
        EventScene& searched = *incident.eventScene;
        // Frees the id first, since an `ElementMap` refuses one that is taken.
        if (const auto namesake = searched.getElement(id)) searched.removeElement(*namesake);
        // Each search gets a double of its own, because a prisoner takes itself off the scene it
        // was built with.
        searched.addElement(id, std::make_shared<EventCriminalInChains>(*this, &searched));
    }
}

std::string EventCriminal::getCode() const {
    switch (state) {
    case State::FIGHTING: return ElementCode::kCriminalFighting;
    case State::INCHAINS: return ElementCode::kCriminalInChains;
    default: return ElementCode::kCriminal;
    }
}

std::string EventCriminal::getTooltipDesc() const {
    if (state == State::FIGHTING) {
        return fmt::format("{}\n\n{}!", getName(), WendraxManager::Get("unitstatus.FIGHT"));
    }
    return EventPerson::getTooltipDesc();
}

OnSiteElementUI* EventCriminal::getFightingElem() const {
    const auto victim = target.lock();
    // The state is tested too, because `target` is already set during questioning.
    return state == State::FIGHTING && victim ? victim->getOnSiteElement() : nullptr;
}

// Takes over only the appearance; fight risk, fine and target start afresh.
EventCriminalInChains::EventCriminalInChains(const EventCriminal& suspect, EventScene* scene)
    : EventCriminal(scene, suspect.appearance) {
    typeName = WendraxManager::Get("ee.needpolt");
    setIconOverlay("Icons/OnSite/on_site_toprison", false);
    // Set directly, because `setState` would replace the transport icon with the cuffs.
    state = State::INCHAINS;
    resolveType = Outcome::PRISON;
}

// Needs no work time, only a unit with a free place; until one comes, the prisoner stays
// unresolved.
bool EventCriminalInChains::resolve(MemberBehavior& member) {
    if (member.unit().hasFreePlace()) {
        member.unit().takeCriminal(sharedAs<EventCriminal>());
        scene->removeElement(*this);
        taken = true;
    }
    return taken;
}

}  // namespace Tovrane

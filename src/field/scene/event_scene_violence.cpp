/*
 * Plays out the two violent turns of a scene, a gunfight and a bomb blast. notifyFightStartsBy
 * raises fightOnGoing and brings in the squads on site through joinFight, which addSquad also uses
 * for squads that come while the flag is up. A blast first hits the persons among the elements and
 * then the squads, with a separate random damage for each victim.
 */
#include <algorithm>

#include "campaign/achievement_manager.hpp"
#include "core/duty/screens/incident_window.hpp"
#include "core/model/fighter.hpp"
#include "core/model/police_squad.hpp"
#include "core/model/team_member.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "field/scene/event_criminal.hpp"
#include "field/scene/event_dead.hpp"
#include "field/scene/event_scene.hpp"
#include "field/scene/member_behavior.hpp"
#include "field/units/police_base.hpp"
#include "incidents/events/scenario_event_behaviour.hpp"
#include "incidents/report_instance.hpp"

namespace Tovrane {
namespace {

constexpr int kPoliceSquadsForTacticalAward = 3;
constexpr int kUnderFireSeconds = 120;
constexpr int kFirstExplosionSound = 2;
constexpr int kLastExplosionSound = 4;
constexpr int kLeastBlastDamage = 10;  // hit points
constexpr int kMostBlastDamage = 109;

// The draw is negated to make it a loss: 40 takes 40 hit points away.
void blast(Fighter& fighter) {
    fighter.changeHPBy(-static_cast<float>(Engine::random().between(kLeastBlastDamage, kMostBlastDamage)));
}

}  // namespace

void EventScene::notifyFightStartsBy(EventCriminal& suspect) {
    blinkWindow();
    // Only squads of the police count: two of them and one of another service make 2, which is too
    // few for the award.
    const auto policeSquads =
        std::ranges::count_if(squadsOnSite, [](const auto& squad) { return squad->service() == "police"; });
    if (policeSquads >= kPoliceSquadsForTacticalAward) {
        AchievementManager::unlockAchievement("achiv_tactical");
    }
    fightOnGoing = true;
    reportInstance->addReportEntry(WendraxManager::Get("afterActionReport.started_fight", suspect.getName()));
    // A fight can begin with no squad on site, and front() on an empty list is undefined.
    if (!squadsOnSite.empty()) {
        squadsOnSite.front()->uiElement->tellOnRadio("underfire", kUnderFireSeconds, true, "", true);
    }
    for (const auto& squad : squadsOnSite) joinFight(*squad, &suspect);
    // Suspects in chains are not told, since getCriminals leaves them out.
    for (const auto& other : getCriminals()) other->notifyFightStarts();
}

// The suspect is null for a squad that arrives when the fight is already on.
void EventScene::joinFight(PoliceSquad& squad, EventCriminal* suspect) {
    squad.uiElement->behaviour.stateFighting.setActive();
    for (const auto& member : squad.members) member->getBehavior()->fightStartsBy(suspect);
}

void EventScene::executeBombEffect() {
    Log::warning("BOMB EFFECT!");
    blinkWindow();
    const int sound = Engine::random().between(kFirstExplosionSound, kLastExplosionSound);
    ScenarioEventBehaviour::instance->playSound(fmt::format("Audio/Explosion{}", sound));

    // The blast may put a casualty or a body in a person's place. The list is a copy, so the
    // newcomer is not hit a second time and the old object stays alive during its turn.
    for (const auto& element : getElements()) {
        const auto* person = dynamic_cast<const EventPerson*>(element.get());
        // Bodies and inactive persons are passed over.
        if (person && person->isActive && !dynamic_cast<const EventDead*>(person)) blast(*person->fighter);
    }
    hurtSquadsByBomb();
}

void EventScene::hurtSquadsByBomb() {
    const auto hasDefusalKit = [](const auto& member) { return member->hasEquipment("e_defuse"); };
    // The squad that came first has had the time to take cover.
    for (const auto& squad : squadsOnSite) {
        // One member with the kit spares the whole squad, not just the carrier.
        if (squad == squadsOnSite.front() || std::ranges::any_of(squad->members, hasDefusalKit)) continue;
        // A copy: whoever goes down leaves the squad.
        for (const auto& member : std::vector(squad->members)) blast(*member->fighter);
    }
}

void EventScene::blinkWindow() const {
    // The incident may have no window yet.
    if (reportInstance->reportWindow) reportInstance->reportWindow->blink();
}

}  // namespace Tovrane

/*
 * Tells a story of unrest over up to three days: a quiet eve, a day of marches and a day of riots.
 * The timeline picks the routine for today; on the later two days it starts generateProtests,
 * which puts three crowds into protestRaports, while the calls go on beside it. The riots end
 * either with the army's arrival, if that call was loaded, or once nothing but riots is left after
 * time is up. Crowds are set up to outlast the squads' efforts, so these routines have to remove
 * them or end the duty.
 */
#include "incidents/events/scenario_event_protest.hpp"

#include "citymap/view/camera_work.hpp"
#include "core/duty/screens/incident_window.hpp"
#include "core/model/level_data.hpp"
#include "field/scene/event_scene.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/event_call_variants.hpp"
#include "incidents/calls/scenario_conversations.hpp"
#include "incidents/events/running_duty.hpp"
#include "incidents/events/scenario_event_behaviour.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"

#include <algorithm>

namespace Tovrane {
namespace {

/// Game seconds before the end of the duty at which the eve's last call and the army are due.
constexpr float kTimerToLastCall = 15;

std::vector<std::string> protestTypes() {
    return {"rep_blockedroad", "rep_faint",  "rep_beatenbypol", "rep_beatenbypol2",
            "rep_pedehit",     "rep_uncons", "rep_trashfire",   "rep_passerby",
            "rep_pickpocket",  "rep_panic",  "rep_lying"};
}

std::vector<std::string> riotTypes() {
    return {"rep_vandals",     "rep_beating",      "rep_fight",     "rep_rape",       "rep_bombing_threat",
            "rep_assault",     "rep_pedehit",      "rep_uncons",    "rep_trashfire",  "rep_gunwound",
            "rep_shoplifting", "rep_atm",          "rep_masstheft", "rep_burningcar", "rep_attackedcar",
            "rep_blockedroad", "rep_busstop",      "rep_roadsign",  "rep_passerby",   "rep_hydrant",
            "rep_beatenbypol", "rep_beatenbypol2", "rep_gun_raid",  "rep_gang_war"};
}

}  // namespace

ScenarioEventProtest::ScenarioEventProtest() {
    duties = LevelData::isCareer ? std::vector{0, 1, 2} : std::vector{0, 1};
    warningBeforeStart = today() != Day::Eve;
}

ScenarioEventProtest::Day ScenarioEventProtest::today() {
    // A free game has no eve.
    return static_cast<Day>(dayOf(EventId::kRiot) + (LevelData::isCareer ? 0 : 1));
}

void ScenarioEventProtest::loadEventConversations() {
    switch (today()) {
    case Day::Eve:
        addCall(EventCallVariants::kRiotBreath);
        addCall(EventCallVariants::kRiotWater);
        addCall("bos1incident");
        break;
    case Day::Protests:
        if (LevelData::isCareer) addCall("bos2tjam");
        addCall("bos3polbeat");
        addCall(EventCallVariants::kRiotVandals);
        break;
    case Day::Riots:
        addCall("bos4polfight");
        addCall("bos5shoplift");
        // Loading this call also decides how the riot day ends: riotDay takes the army's path only
        // if it finds the call.
        if (LevelData::isCareer) addCall("bos6nguard");
        break;
    }
}

Routine ScenarioEventProtest::timeline() {
    Log::warning("PROTEST START!");
    const Day day = today();
    if (day == Day::Eve) co_await eve();
    if (day == Day::Protests) co_await protestDay();
    if (day == Day::Riots) co_await riotDay();
}

Routine ScenarioEventProtest::eve() {
    // Taken out before the other conversations are played, so that it is kept for the end of the
    // duty.
    const Call omen = takeCall("bos1incident");
    co_await playConversations(nullptr);
    // With 100 game seconds left this waits 85, then stops the scheduled calls, waits another 10
    // and puts the last call through with 5 to go.
    co_await waitByGameplayTime(duty().timeLeft - kTimerToLastCall);
    duty().stopScheduledCalls();
    co_await waitByGameplayTime(kTimerToLastCall - 5);
    putThrough(omen);
}

Routine ScenarioEventProtest::protestDay() {
    start(generateProtests(false));
    // The marches are started first, because firstMarker looks for the crowd that generateProtests
    // creates ahead of its first wait.
    co_await playConversations(firstMarker());
}

Routine ScenarioEventProtest::riotDay() {
    start(generateProtests(true));
    duty().stopScheduledCalls();
    co_await waitByGameplayTime(30);

    putThrough(takeCallNearFirstRiot("bos4polfight"));
    co_await waitByGameplayTime(ScenarioConversations::getTimeToNextCall() - 20);
    ring(takeCallNearFirstRiot("bos5shoplift"));

    const Call order = takeCall("bos6nguard");
    if (order) {
        co_await nationalGuard(order);
        co_return;
    }
    // Riots cannot be resolved, so they must not keep the duty from ending.
    while (duty().timeLeft > 0 || !onlyRiotsAreLeft()) co_await Engine::nextFrame();
    endDutyNow();
}

Routine ScenarioEventProtest::nationalGuard(Call order) {
    constexpr int kVansPerRiot = 2;
    constexpr float kReward = 50;
    const auto report = order->incident();

    Log::warning("Army arrives in: {}", duty().timeLeft - kTimerToLastCall);
    co_await waitByGameplayTime(duty().timeLeft - kTimerToLastCall);
    putThrough(order);
    order->timeLeftToLocalize = kEndless;
    // Two vans for each riot, so three riots bring six. They set out while the order is still
    // being given.
    for (const auto& riot : protestRaports) callSupport(kVansPerRiot, "ve_armyvan", false, riot->marker());

    while (order->rolling) co_await Engine::nextFrame();
    // An order that was left alone fails the scenario at once, whatever the army does.
    if (wasLeftAlone(*report)) co_return failedScenario(report);
    if (report->reportWindow) report->reportWindow->showWait();

    while (!armyHoldsEveryRiot()) co_await Engine::nextFrame();
    // Checked once, when the army has reached the last riot. Until then the player can still
    // withdraw the police; a single police team at any riot by that time fails the order.
    if (policeAtAnyRiot()) {
        Log::info("Ignored order");
        co_return failedScenario(report);
    }

    Log::info("Units are canceled");
    co_await waitByGameplayTime(5);
    // No squad ever works on this incident, so its result is entered by hand: opinion, resolution,
    // reputation and statistics, all before the duty ends.
    report->finalOpinion = kReward;
    report->setBiggerFinalOpinionEVER();
    report->wayResolved = ResolveType::RESOLVED;
    duty().addReputation(kReward);
    duty().levelData->statistics.removedReports.push_back(report);
    endDutyNow();
}

Routine ScenarioEventProtest::generateProtests(bool isRiot) {
    ScenarioEventBehaviour::instance->playBackgroundMusic("Audio/bg_protest", true);
    // Crowds appear at 0, 80 and 160 game seconds, the first in the centre and the others at
    // random places. Riots are then left standing, while marches are taken away when the duty's
    // time has run out.
    createProtestRep(true, isRiot);
    co_await waitByGameplayTime(80);
    createProtestRep(false, isRiot);
    co_await waitByGameplayTime(80);
    createProtestRep(false, isRiot);
    if (isRiot) co_return;

    co_await waitByGameplayTime(duty().timeLeft);
    for (const auto& march : protestRaports) removeEventReport(*march);
}

void ScenarioEventProtest::createProtestRep(bool setInCentre, bool isRiot) {
    constexpr float kRiotTime = 1000;  // game seconds
    // A march goes home when the clock runs out; a long frame must not time it out just before.
    constexpr float kMarchGrace = 2;
    constexpr float kWalkingPace = 0.07f;  // world units per game second
    constexpr float kSideIncidentInterval = 60;
    constexpr int kSideIncidentRadius = 15;

    const std::string id = isRiot ? "riot" : "protest";
    const auto crowd = loadIncident(id);
    if (!crowd) return;
    protestRaports.push_back(crowd);
    eventsTypes = isRiot ? riotTypes() : protestTypes();
    // spawnChance tells a crowd from other incidents, and a march from a riot, by this id alone.
    crowd->ofType->id = id;
    // A march created with 300 game seconds left gets 302, so generateProtests removes it before
    // its own time expires.
    crowd->timeLeftToReact = isRiot ? kRiotTime : duty().timeLeft + kMarchGrace;
    crowd->eventNeeds = {.police = true};
    if (const auto elements = crowd->eventScene->getElements(); !elements.empty()) {
        elements.front()->timeToResolve = kEndless;
    } else {
        Log::warning("The scene of \"{}\" is empty", id);
    }

    if (setInCentre) {
        crowd->setInCityCentre({});
    } else {
        CameraWork::instance->follow(duty().addReportAtRandomPlace(crowd), false);
    }
    setEventIcon(*crowd, iconType::scenarioEvent);
    // The marker exists only after the crowd has been placed, so the movement and the map effect
    // have to follow here.
    const Ref<ReportBase> marker = crowd->marker();
    marker->follower.maxSpeed = kWalkingPace;
    marker->startMove();
    ScenarioEventBehaviour::instance->effects.push_back(
        {isRiot ? MapEffect::Kind::Riot : MapEffect::Kind::March, marker});
    start(spawnAround(crowd, kSideIncidentInterval, kSideIncidentRadius));
}

float ScenarioEventProtest::spawnChance(const ReportInstance& hostingEvent,
                                        const Squads& squadsOnSite) const {
    constexpr float kCalm = 0.05f;
    constexpr float kTense = 0.5f;
    constexpr float kUnchecked = 0.9f;
    const std::string& id = hostingEvent.ofType->id;
    // Only the crowds breed incidents; those that they have bred do not breed more.
    if (id != "riot" && id != "protest") return 0;

    // Only a peaceful crowd is impressed by medics and firefighters.
    const bool peaceful = id == "protest";
    // For a march, two police teams, or one together with medics or firefighters, give 0.05, and
    // one police team alone gives 0.5. At a riot the other services count as 0, so one police team
    // gives 0.5 even with medics beside it. With nobody there the chance is 0.9.
    const int police = GameManager::getSpecificTeamCount("police", squadsOnSite);
    const int medical = peaceful ? GameManager::getSpecificTeamCount("medical", squadsOnSite) : 0;
    const int fire = peaceful ? GameManager::getSpecificTeamCount("fire", squadsOnSite) : 0;
    if (police >= 2) return kCalm;
    if (police == 1) return medical + fire > 0 ? kCalm : kTense;
    return medical == 1 || fire == 1 ? kTense : kUnchecked;
}

Ref<ReportBase> ScenarioEventProtest::firstMarker() const {
    return protestRaports.empty() ? nullptr : protestRaports.front()->marker();
}

ScenarioEvent::Call ScenarioEventProtest::takeCallNearFirstRiot(std::string_view id) {
    Call call = takeCall(id);
    // Without a riot on the map the call keeps the place it came with, and is returned all the
    // same.
    if (call && firstMarker()) call->incident()->setCallNextToReport(*firstMarker(), kCallDistance);
    return call;
}

bool ScenarioEventProtest::armyHoldsEveryRiot() const {
    return std::ranges::all_of(protestRaports, [this](const auto& riot) {
        const Squads& onSite = riot->eventScene->squadsOnSite;
        // One supporting squad on site is enough, although two are sent. A riot whose marker is
        // gone counts as held, so it cannot block the wait in nationalGuard, and with no riots at
        // all the answer is true.
        return !riot->marker() || std::ranges::find_first_of(onSite, supportSquads) != onSite.end();
    });
}

bool ScenarioEventProtest::policeAtAnyRiot() const {
    return std::ranges::any_of(protestRaports, [](const auto& riot) {
        return GameManager::getSpecificTeamCount("police", riot->eventScene->squadsOnSite) > 0;
    });
}

bool ScenarioEventProtest::onlyRiotsAreLeft() const {
    return std::ranges::all_of(duty().reportList, [this](const auto& marker) {
        // Compares the incidents themselves, not their types. An empty map also counts as only
        // riots left.
        return std::ranges::find(protestRaports, marker->reportInstance) != protestRaports.end();
    });
}

}  // namespace Tovrane

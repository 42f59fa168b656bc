/*
 * Runs a duty around one great fire. The timeline silences random fires and scheduled calls, then
 * lets a witness ring; the incident of that call becomes fireRepInstance, which the later routines
 * share. Once it is on the map it is set ablaze, and two loops try to breed incidents around it
 * and around the other markers, with spawnChance giving the odds. Another routine watches the
 * blaze and puts the chief through if it burns long enough.
 */
#include "incidents/events/scenario_event_bigfire.hpp"

#include "core/model/level_data.hpp"
#include "engine/random.hpp"
#include "field/scene/event_scene.hpp"
#include "field/scene/fire_job.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/events/running_duty.hpp"
#include "incidents/events/scenario_event_behaviour.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"
#include "incidents/reports_generator.hpp"

#include <algorithm>
#include <array>

namespace Tovrane {
namespace {

constexpr const char* kFireCall = "det1fireworks";
constexpr const char* kSupportCall = "det6support";

void stopRandomFires() {
    ReportsGenerator& generator = *duty().reportGenerator;
    for (const auto& [id, type] : generator.reportTypes) {
        if (type->type == ReportKind::kFire) type->popularity = 0;
    }
    generator.updatePopularity();
}

}  // namespace

ScenarioEventBigfire::ScenarioEventBigfire() {
    duties = {LevelData::isCareer ? 1 : 0};
    toStart = static_cast<float>(Engine::random().between(15, 24));
    eventsTypes = {"rep_firealarmtru", "rep_firehouse",  "rep_firebuilding", "rep_warehouse",
                   "rep_trashfire",    "rep_parkonfire", "rep_gasstation",   "rep_schoolfire",
                   "rep_prisonfire",   "rep_parkinglot"};
}

void ScenarioEventBigfire::loadEventConversations() {
    if (!runsOn(dayOf(EventId::kBigFire))) return;
    for (const char* id : {kFireCall, "det4interupt", "det2trapped", "det5garage", "det3burnt", kSupportCall})
        addCall(id);
}

Routine ScenarioEventBigfire::timeline() {
    constexpr float kSpreadInterval = 60;
    constexpr int kSpreadRadius = 25;

    Log::warning("BIGFIRE START!");
    stopRandomFires();
    duty().stopScheduledCalls();
    co_await reportFire();
    // Empty when the witness's call could not be loaded; the duty then has its conversations but
    // no blaze.
    if (fireRepInstance) {
        ScenarioEventBehaviour::instance->playSound("Audio/fireworks_start");
        co_await waitByGameplayTime(5);
        co_await putFireOnMap();
        ignite();
        start(spawnAround(fireRepInstance, kSpreadInterval, kSpreadRadius));
        start(spawnMoreFires());
    }
    // Started even without a fire, because the routine first claims the chief's call; without a
    // blaze it stops right after that.
    start(waitForSupport());
    co_await waitForSound();
    co_await playConversations(nullptr);
}

/// The witness tries twice.
Routine ScenarioEventBigfire::reportFire() {
    Call call = takeCall(kFireCall);
    if (!call) co_return;
    Log::warning("FIRST CALL");
    co_await ringUntilDealtWith(call);

    // An incident that ended in NOREACTION is struck from the statistics before the witness rings
    // again, five game seconds later, with a newly loaded call.
    if (call->incident()->wayResolved == ResolveType::NOREACTION) {
        std::erase(duty().levelData->statistics.removedReports, call->incident());
        co_await waitByGameplayTime(5);
        call = loadCall(kFireCall);
        if (!call) co_return;
        Log::warning("SECOND CALL");
        co_await ringUntilDealtWith(call);
    }
    // Whatever came of the last try, its incident becomes the fire; putFireOnMap reopens one that
    // was left alone.
    fireRepInstance = call->incident();
}

Routine ScenarioEventBigfire::ringUntilDealtWith(Call call) {
    ring(call);
    while (call->incident()->wayResolved == ResolveType::NONEYET && call->rolling)
        co_await Engine::nextFrame();
}

/// Where the caller says it is, or else in the middle of town: it burns whether the player listened or not.
Routine ScenarioEventBigfire::putFireOnMap() {
    ReportInstance& fire = *fireRepInstance;
    while (!fire.marker() && fire.wayResolved == ResolveType::NONEYET) co_await Engine::nextFrame();
    if (!wasLeftAlone(fire)) co_return;
    reopen(fire);
    fire.setInCityCentre("building");
    setEventIcon(fire, iconType::scenarioEvent);
}

void ScenarioEventBigfire::ignite() {
    constexpr float kFullBlaze = 1000;
    constexpr float kGrowth = 40;  // per game second
    constexpr float kTimeToReact = 480;

    if (const auto job = blaze()) {
        // Starting from 1000, a growth of 40 would add 2400 in a game minute; waitForSupport later
        // cuts the rate to 10.
        job->work = kFullBlaze;
        job->workChange = kGrowth;
    } else {
        Log::warning("The big fire's scene has no \"megafire\"");
    }
    ReportInstance& fire = *fireRepInstance;
    fire.ignorable = false;
    fire.timeLeftToReact = kTimeToReact;
    ScenarioEventBehaviour::instance->effects.push_back({MapEffect::Kind::Blaze, fire.marker()});
}

Routine ScenarioEventBigfire::spawnMoreFires() const {
    constexpr int kSpreadRadius = 15;
    while (fireRepInstance->wayResolved != ResolveType::RESOLVED && duty().timeLeft > 0) {
        co_await waitByGameplayTime(45);
        // A copy, because incidents can come and go during the waits below; a marker that has left
        // the map by its turn is passed over. With three markers a round takes 45 + 3 × 5 = 60
        // game seconds.
        const auto markers = duty().reportList;
        for (const auto& marker : markers) {
            if (ReportBase::isOnMap(marker)) checkEventSpawn(*marker->reportInstance, kSpreadRadius);
            co_await waitByGameplayTime(5);
        }
    }
}

Routine ScenarioEventBigfire::waitForSupport() {
    constexpr float kWaningGrowth = 10;
    const Call chief = takeCall(kSupportCall);
    if (chief) chief->timeLeftToLocalize = kEndless;

    if (!blaze()) co_return;
    co_await waitByGameplayTime(240);
    // The fire may go out during a wait, so it is looked up again before it is used. The chief
    // gets through after 240 + 55 + 5 = 300 game seconds at the earliest, plus any wait for a free
    // line.
    if (!blaze()) co_return;
    blaze()->workChange = kWaningGrowth;
    co_await waitByGameplayTime(55);
    co_await waitForFreeLine();
    co_await waitByGameplayTime(5);
    if (blaze()) putThrough(chief);
}

void ScenarioEventBigfire::sendSupport() {
    constexpr int kTrucks = 4;
    const auto event = std::dynamic_pointer_cast<ScenarioEventBigfire>(LevelData::require().scenarioEvent);
    if (!event || !event->fireRepInstance) throw std::logic_error("There is no big fire to send trucks to");
    event->callSupport(kTrucks, "ve_firetruck", true, event->fireRepInstance->marker());
}

// Also null when the scene has no "megafire" or that element is not a FireJob, so callers must
// test the result.
std::shared_ptr<FireJob> ScenarioEventBigfire::blaze() const {
    if (!fireRepInstance || fireRepInstance->wayResolved == ResolveType::RESOLVED) return nullptr;
    return std::dynamic_pointer_cast<FireJob>(fireRepInstance->eventScene->getElement("megafire"));
}

float ScenarioEventBigfire::spawnChance(const ReportInstance& hostingEvent,
                                        const Squads& squadsOnSite) const {
    // Indexed by the fire teams at the big fire: none gives 0.9, two give 0.3. The index stops at
    // the last entry, so five teams read index 3 and get 0.05.
    static constexpr std::array kByTrucks{0.9f, 0.6f, 0.3f, 0.05f};
    const auto trucks = static_cast<std::size_t>(GameManager::getSpecificTeamCount("fire", squadsOnSite));
    if (&hostingEvent == fireRepInstance.get()) return kByTrucks[std::min(trucks, kByTrucks.size() - 1)];
    // For any other fire a single team is enough to drop the chance from 0.9 to 0.05; other kinds
    // of incident spread nothing.
    if (!hostingEvent.isKind(ReportKind::kFire)) return 0;
    return trucks == 0 ? kByTrucks.front() : kByTrucks.back();
}

}  // namespace Tovrane

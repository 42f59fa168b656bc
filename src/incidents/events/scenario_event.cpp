/*
 * Runs an event as coroutines that are timed by the duty's game clock. iterate counts toStart down
 * and hands the timeline once to start, which gives it to ScenarioEventBehaviour together with a
 * shared pointer to the event. The routines here ring the calls held in dutyConversations, breed
 * side incidents and bring in support. A co_await can let the game move on, so state read before
 * it may be out of date after it.
 */
#include "incidents/events/scenario_event.hpp"

#include "citymap/city_data.hpp"
#include "core/model/level_data.hpp"
#include "core/services/tip_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/random.hpp"
#include "field/scene/event_scene.hpp"
#include "field/units/police_base.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/event_call_variants.hpp"
#include "incidents/calls/scenario_conversations.hpp"
#include "incidents/events/running_duty.hpp"
#include "incidents/events/scenario_event_behaviour.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"
#include "incidents/reports_generator.hpp"

#include <algorithm>
#include <array>

namespace Tovrane {
namespace {

/// The console can replace the city game's event while its routines are still running.
Routine keepingAlive([[maybe_unused]] std::shared_ptr<ScenarioEvent> event, Routine routine) {
    // The parameter lives in this coroutine's frame, so the event lasts until its routine has
    // ended or been dropped.
    co_await routine;
}

}  // namespace

bool ScenarioEvent::runsOn(int dutyNo) const {
    return std::ranges::find(duties, dutyNo) != duties.end();
}

bool ScenarioEvent::isOverBy(int dutyNo) const {
    // Relies on the rising order. With duties 0 and 2, day 1 does not run but is not over either,
    // and day 3 is over; an empty list is over at once.
    return duties.empty() || duties.back() < dutyNo;
}

int ScenarioEvent::dayOf(std::string_view id) {
    const auto& log = LevelData::require().eventsLog;
    const auto entry = std::ranges::find(log, id, &EventLog::id);
    return entry == log.end() ? -1 : entry->dutyNo;
}

bool ScenarioEvent::isBlizzard() {
    const LevelData* game = LevelData::current();
    // The id can stay set on a day off, so a temporary event is made to check its duties.
    return game && game->scenarioEventid == EventId::kBlizzard &&
           getEventByID(EventId::kBlizzard)->runsOn(dayOf(EventId::kBlizzard));
}

void ScenarioEvent::iterate() {
    toStart -= duty().getGameTimeDelta();
    // toStart keeps falling during a call, so the timeline begins on the first free frame after
    // it. roll is cleared before start, which makes that happen once.
    if (!roll || toStart >= 0 || duty().isRollingConversation()) return;
    roll = false;
    start(timeline());
}

void ScenarioEvent::start(Routine routine) {
    if (!duty().dutyMode) return;
    ScenarioEventBehaviour::instance->startRoutine(keepingAlive(shared_from_this(), std::move(routine)));
}

// This frame's time is taken off first: with frames of 0.5, a wait of 1 suspends once and one of
// 0.5 not at all. It also returns when the duty ends, so the code after it can still run then.
Routine ScenarioEvent::waitByGameplayTime(float sec) {
    while ((sec -= duty().getGameTimeDelta()) > 0 && duty().dutyMode) co_await Engine::nextFrame();
}

Routine ScenarioEvent::waitForFreeLine() {
    while (duty().isRollingConversation()) co_await Engine::nextFrame();
}

Routine ScenarioEvent::waitForSound() {
    while (ScenarioEventBehaviour::instance->soundSource.isPlaying()) co_await Engine::nextFrame();
}

ScenarioEvent::Call ScenarioEvent::loadCall(const std::string& id,
                                            const std::vector<std::string>& usedLines) {
    Call call = LevelData::require().scenarioConversations->loadConversationByID(id, usedLines);
    if (!call) Log::warning("The event goes on without its call \"{}\"", id);
    return call;
}

ScenarioEvent::Call ScenarioEvent::addCall(const std::string& id, const std::vector<std::string>& usedLines) {
    Call call = loadCall(id, usedLines);
    if (call) dutyConversations.push_back(call);
    return call;
}

ScenarioEvent::Call ScenarioEvent::addCall(const EventCallVariants::Variant& variant) {
    return addCall(variant.callID, variant.deactivatedIds);
}

ScenarioEvent::Call ScenarioEvent::takeCall(std::string_view id) {
    const auto found =
        std::ranges::find_if(dutyConversations, [id](const Call& call) { return call->id == id; });
    if (found == dutyConversations.end()) return nullptr;
    Call call = *found;
    dutyConversations.erase(found);
    return call;
}

void ScenarioEvent::ring(const Call& call) {
    if (call) duty().newCallButton.newCall(call);
}

void ScenarioEvent::putThrough(const Call& call) {
    if (call) duty().newCallAnswered(call);
}

std::shared_ptr<ReportInstance> ScenarioEvent::loadIncident(const std::string& callId) {
    const Call call = loadCall(callId);
    if (!call) return nullptr;
    auto report = call->incident();
    report->conversation = nullptr;
    report->ignorable = false;
    return report;
}

Routine ScenarioEvent::playConversations(Ref<ReportBase> hostingEventAddr) {
    duty().stopScheduledCalls();
    co_await waitByGameplayTime(kTimeToFirstCall);
    // A copy, because takeCall and addCall can change dutyConversations while this routine waits.
    // A call taken out meanwhile still rings, and one added later does not.
    const std::vector<Call> calls = dutyConversations;
    for (const Call& call : calls) {
        if (hostingEventAddr) call->incident()->setCallNextToReport(*hostingEventAddr, kCallDistance);
        co_await waitForFreeLine();
        ring(call);
        // The gap runs from the ring, not from the call's end; waitForFreeLine then holds the next
        // ring while a call is in progress.
        co_await waitByGameplayTime(ScenarioConversations::getTimeToNextCall());
    }
}

float ScenarioEvent::spawnChance(const ReportInstance& /*hostingEvent*/,
                                 const Squads& /*squadsOnSite*/) const {
    return 0;
}

void ScenarioEvent::checkEventSpawn(const ReportInstance& hostingEvent, int radius) const {
    constexpr float kSideIncidentDistance = 0.008f;  // degrees
    // A chance of 0.3 succeeds on a roll of 0.2 but not on 0.3, so the default chance of 0 fails
    // even on a roll of 0.
    if (spawnChance(hostingEvent, hostingEvent.eventScene->squadsOnSite) <= Engine::random().value()) return;
    const auto report = duty().reportGenerator->newReportByID(Engine::random().pick(eventsTypes));
    if (!report) return;
    report->randomizeLocationNearSimple(hostingEvent, kSideIncidentDistance);
    const Ref<ReportBase> marker = duty().addReport(report);
    marker->setNearestPossiblePosition(marker->position(), radius);
}

Routine ScenarioEvent::spawnAround(std::shared_ptr<ReportInstance> host, float timer, int radius) const {
    while (host->wayResolved != ResolveType::RESOLVED && duty().timeLeft > 0) {
        co_await waitByGameplayTime(timer);
        if (const auto marker = host->marker()) host->setPlace(marker->position());
        checkEventSpawn(*host, radius);
        // waitByGameplayTime can return without suspending, when timer is within one frame's time
        // or dutyMode is off. This guarantees a pause in each turn; otherwise the loop could spin
        // within one frame.
        co_await Engine::nextFrame();
    }
}

void ScenarioEvent::setEventIcon(ReportInstance& reportInstance, iconType iconName) {
    // Indexed by iconType, so the order must match the enum: med is 3 and finds the fourth name.
    // at throws for a value past the end.
    static constexpr std::array kNames{"scenarioEvent", "call",    "fire",   "med",        "medfire",
                                       "pol",           "polfire", "polmed", "polmedfire", "search"};
    const std::string icon = std::string("Icons/Reports/") + kNames.at(static_cast<std::size_t>(iconName));
    reportInstance.currentIcon = icon;
    if (const auto marker = reportInstance.marker()) marker->visual.icon = icon;
    if (IncidentRow* row = duty().findIncidentRow(reportInstance)) row->reportIcon = icon;
}

void ScenarioEvent::removeEventReport(ReportInstance& report) {
    // One that has left the map before keeps what it was booked with.
    if (report.marker()) {
        report.finalOpinion = 0;
        duty().destroyReportWithoutStats(report.shared_from_this());
    }
    ScenarioEventBehaviour::instance->resetMusic();
}

bool ScenarioEvent::wasLeftAlone(const ReportInstance& report) {
    return report.wayResolved <= ResolveType::NOREACTION;
}

void ScenarioEvent::reopen(ReportInstance& report) {
    // Failing turned its worth into a penalty, which would now punish resolving it and reward neglect.
    report.finalOpinion = report.finalOpinionEver;
    // With 12 left it stays 12, but at 0 or less the reopened incident would already be out of
    // time, so it gets its type's full time.
    if (report.timeLeftToReact <= 0) report.timeLeftToReact = report.ofType->timeToReact;
    duty().discardWindow(report);
    report.conversation = nullptr;
}

void ScenarioEvent::endDutyNow() {
    // Zero also ends the spawnAround loops, which test timeLeft.
    duty().timeLeft = 0;
    duty().endDuty();
}

void ScenarioEvent::failedScenario(std::shared_ptr<ReportInstance> repIns) {
    if (duty().dutyMode) ScenarioEventBehaviour::instance->startRoutine(failDuty(std::move(repIns)));
}

Routine ScenarioEvent::failDuty(std::shared_ptr<ReportInstance> repIns) {
    co_await waitByGameplayTime(5);
    duty().hideDisplayed();
    TipManager::instance->displayLoaderWithTip(WendraxManager::Get("popup.loader.loading"), false, true);
    co_await waitByGameplayTime(3);

    // The loop walks a copy, so it stays valid if fail changes the queue.
    for (const auto& report : std::vector(duty().queuedReportsList)) report->fail();
    const auto& booked = duty().levelData->statistics.removedReports;
    // booked is a reference, so it shows what the loop above may have added; a repIns already
    // there is not failed again.
    if (std::ranges::find(booked, repIns) == booked.end()) repIns->fail();
    endDutyNow();
}

void ScenarioEvent::callSupport(int count, const std::string& supportType, bool interactable,
                                Ref<ReportBase> report) {
    start(bringSupport(count, supportType, interactable, std::move(report)));
}

// The type is taken by value, as callSupport's reference may be gone when this resumes.
Routine ScenarioEvent::bringSupport(int count, std::string supportType, bool interactable,
                                    Ref<ReportBase> report) {
    Log::warning("{} x {} ARRIVED!", count, supportType);
    for (int arrived = 0; arrived < count && ReportBase::isOnMap(report); ++arrived) {
        const auto squad = duty().levelData->generateUnassignedRandomSquad(supportType);
        squad->members.at(0)->drivingSkill = 1;
        supportSquads.push_back(squad);
        const Ref<PoliceBase> unit = duty().CreatePoliceBase(squad, interactable, true);

        // The national guard always comes in from the north-east.
        const bool toRiot = report->reportInstance->ofType->id == "riot";
        const Vec2 entry =
            duty().nearestSpawnPoint(toRiot ? Vec2{CityMap::kWidth, CityMap::kHeight} : report->position());
        const Vec2 place = duty().VectToLatLon(entry.x, entry.y);
        unit->setLocation(place.y, place.x);

        // This second spaces the arrivals, and the incident can leave the map during it, hence the
        // check that follows.
        co_await waitByGameplayTime(1);
        if (ReportBase::isOnMap(report)) unit->GoToReport(*report);
    }
}

}  // namespace Tovrane

/*
 * Carries an incident from its creation to its removal. A ReportInstance gets a marker in
 * reportList and waits in queuedReportsList until its panel is asked for, and an answered call
 * joins the same path through newCallAnswered. DisplayedReport names the one incident whose window
 * is in front. Resolved, failed and withdrawn incidents are all torn down by DestroyReportBase,
 * which clears the marker list, the rows, the queue and the window together so that they stay in
 * step.
 */
#include "citymap/map_base.hpp"
#include "core/duty/game_manager.hpp"
#include "core/duty/screens/incident_window.hpp"
#include "core/duty/screens/tutorial.hpp"
#include "core/foundation/prefabs_database.hpp"
#include "core/model/game_content.hpp"
#include "core/model/level_data.hpp"
#include "engine/audio.hpp"
#include "field/scene/event_scene.hpp"
#include "field/units/police_base.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/scenario_conversations.hpp"
#include "incidents/calls/talk_details_panel.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"
#include "incidents/reports_generator.hpp"

#include <algorithm>

namespace Tovrane {

Ref<ReportBase> GameManager::createReportBase(std::shared_ptr<ReportInstance> newestReport) {
    ReportInstance& report = *newestReport;
    // An incident has at most one marker, so a repeated request creates nothing and returns null.
    if (report.marker()) return nullptr;
    auto marker = PrefabsDatabase::instance->Spawn<ReportBase>(ReportBase::kTemplate);
    marker->attachTo(MapBase::instance->ReportNode);
    // newestReport is empty after this move. The reference taken at the top stays valid because
    // the marker now holds the instance.
    marker->reportInstance = std::move(newestReport);
    marker->moveTo(latLonToVect(report.lat, report.lon));
    InitializeObject(*marker);
    // A scene that already exists is kept and only linked to the new marker.
    if (!report.eventScene) report.makeScene();
    report.eventScene->reportBase = marker;
    marker->visual.icon = report.ofType->iconSprite.empty() ? report.getIcon() : report.ofType->iconSprite;
    marker->follower.maxSpeed = report.ofType->maxSpeed / SPEED_DIVIDOR;
    marker->startBehaviour();
    reportList.push_back(marker);
    if (!report.isKind(ReportKind::kSearch)) addIncidentRow(marker);
    return marker;
}

Ref<ReportBase> GameManager::addReport(const std::shared_ptr<ReportInstance>& ri) {
    Ref<ReportBase> marker = createReportBase(ri);
    // For a search, the marker from createSearch takes the place of the first one. The queue entry
    // below is therefore read from the marker and not from ri.
    if (ri->isKind(ReportKind::kSearch)) marker = ReportsGenerator::createSearch(ri);
    marker->visual.blink();
    queuedReportsList.push_back(marker->reportInstance);
    Engine::playOneShot("Audio/NewReport");
    Log::info("New Report! {} ", marker->reportInstance->ofType->name);
    return marker;
}

Ref<ReportBase> GameManager::addReportAtRandomPlace(const std::shared_ptr<ReportInstance>& ri) {
    constexpr float kDistanceFromUnits = 20;
    constexpr int kTries = 5;
    ri->randSafeLocation(kDistanceFromUnits, kTries);
    return addReport(ri);
}

// Returns null when the generator has no report for the id, and then nothing is placed on the map.
std::shared_ptr<ReportInstance> GameManager::addReportByID(const std::string& id) {
    auto report = reportGenerator->newReportByID(id);
    if (report) addReportAtRandomPlace(report);
    return report;
}

void GameManager::addIncidentRow(Ref<ReportBase> report) {
    // Rows are matched by marker, so adding the same incident twice leaves one row with the first
    // timeLeft.
    if (!findIncidentRow(*report->reportInstance))
        incidentRows.push_back({report, timeLeft, report->visual.icon});
}

// The result points into incidentRows, so use it before rows are added or erased. It is null if
// the incident has no row.
IncidentRow* GameManager::findIncidentRow(const ReportInstance& report) {
    const auto row = std::ranges::find(incidentRows, report.marker(), &IncidentRow::related);
    return row == incidentRows.end() ? nullptr : &*row;
}

void GameManager::removeFromQueue(const ReportInstance& ri) {
    std::erase_if(queuedReportsList, [&](const auto& queued) { return queued.get() == &ri; });
}

void GameManager::newReportGet() {
    if (queuedReportsList.empty()) return;
    // addReport appends, so the front is the incident that has waited longest. The shared pointer
    // is copied because showReportPanel removes the entry from the queue.
    const auto report = queuedReportsList.front();
    if (const auto marker = report->marker()) {
        marker->showAndFollow();
        showReportPanel(report);
    }
}

void GameManager::showReportPanel(const std::shared_ptr<ReportInstance>& report) {
    tutorial().notifyAction(TUTORIALACTION::NEWREPORTCLICK);
    removeFromQueue(*report);
    // A call in progress keeps its window. The requested incident has already left the queue but
    // is not shown; the current call only gives a reminder.
    if (isRollingConversation()) {
        if (const auto call = DisplayedReport->talkPanel()) call->remind();
        return;
    }
    // Must come before the assignment, since hideDisplayed closes whatever DisplayedReport names
    // at that moment.
    replaceDisplayed();
    DisplayedReport = report;
    report->showReportWindow();
    if (const auto marker = report->marker()) marker->visual.blink();
    highlightSearchOf(*report);
}

void GameManager::hideDisplayed() {
    // The field is emptied before the window is hidden, so code reached from hideReportWindow
    // already sees no displayed report, and a second call does nothing.
    if (const auto report = std::exchange(DisplayedReport, nullptr)) report->hideReportWindow();
}

namespace {

/// Holds a flag up for as long as it lives.
struct Raised {
    explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
    // Lowers the flag on a normal exit and on an exception. It does not bring back an earlier
    // value, so nesting two on one flag would lower it when the inner one ends.
    ~Raised() { flag_ = false; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag_;
};

}  // namespace

void GameManager::replaceDisplayed() {
    // The flag is up only during the hide, so code reached from there can tell a replacement from
    // a plain close.
    const Raised replacing(replacingWindow_);
    hideDisplayed();
}

Ref<IncidentWindow> GameManager::spawnIncidentWindow() {
    // Entries whose window is gone read as null and are dropped here, which keeps the list from
    // growing with each window spawned.
    std::erase(windows_, nullptr);
    return windows_.emplace_back(PrefabsDatabase::instance->Spawn<IncidentWindow>(IncidentWindow::kTemplate));
}

void GameManager::discardWindow(ReportInstance& report) {
    const Raised discarding(discardingWindow_);
    if (DisplayedReport.get() == &report) {
        // The call goes with its window, and could no longer give the clock back itself.
        if (const auto call = report.talkPanel(); call && report.isRollingConversation())
            call->actionHangup();
        hideDisplayed();
    }
    // Locating the caller ends in the window too.
    std::erase(unlocalizedCalls, report.conversation);
    // The incident lets go of its window before the window is removed, so a second call finds null
    // and skips this step.
    if (const auto window = std::exchange(report.reportWindow, nullptr)) takeOffMap(*window);
}

// Only the displayed incident counts. A true result also guarantees that DisplayedReport is set,
// which showReportPanel relies on.
bool GameManager::isRollingConversation() const {
    return DisplayedReport && DisplayedReport->isRollingConversation();
}

void GameManager::newCallAnswered(const std::shared_ptr<Conversation>& conv) {
    const auto onceOnly = GameContent::instance->getAllGenerableOnceConversations();
    // Once-only calls are recorded when they are answered; newCallFailed does not add to this
    // list.
    if (std::ranges::find(*onceOnly, conv->id) != onceOnly->end()) {
        levelData->scenarioConversations->generatedOnceCalls.push_back(conv->id);
    }
    unlocalizedCalls.push_back(conv);
    Log::info("Call Answered");
    // Emptying DisplayedReport makes isRollingConversation false. Without it, showReportPanel
    // would only remind the player of a call in progress and not open the new one.
    replaceDisplayed();
    const auto report = conv->incident();
    report->placeCaller();
    showReportPanel(report);
    newCallButton.hideIndicator();
    tutorial().notifyAction(TUTORIALACTION::ANSWERCALL);
}

void GameManager::newCallFailed(const std::shared_ptr<Conversation>& c) {
    tutorial().notifyAction(TUTORIALACTION::CALLFAILED);
    Log::info("Call Failed to answer...");
    const auto report = c->incident();
    report->ReactionIgnore();
    report->wayResolved = ResolveType::NOREACTION;
    SetTimeSpeedMx(lastTimeSpeed, false);
}

void GameManager::startCall(const std::string& v) {
    if (auto call = levelData->scenarioConversations->loadConversationByID(v)) {
        newCallButton.newCall(std::move(call));
    }
}

void GameManager::answerCalls(bool answer) {
    // Only the setting changes here. Calls already scheduled are untouched; startDuty reads the
    // flag to choose between preparing calls and stopping them.
    levelData->answerCalls = answer;
    Log::warning("answer calls now: {}", answer ? "True" : "False");
}

void GameManager::stopScheduledCalls() {
    levelData->scenarioConversations->timeToNextCall = ScenarioConversations::kNoMoreCalls;
}

// Both arguments may be null. The tutorial and the radio are told in any case, but the score
// changes only for a marker that is on the map.
void GameManager::CollectReport(Ref<ReportBase> report, Ref<PoliceBase> who) {
    tutorial().notifyAction(TUTORIALACTION::REPORTRESOLVED);
    const auto incident = report ? report->reportInstance : nullptr;
    if (incident && incident->conversation) tutorial().notifyAction(TUTORIALACTION::CONVRESOLVED);
    if (incident) incident->detachAllAsigned("resolved");
    if (who) who->tellOnRadio("resolved");
    // Past this line incident is used without a null check, so this test has to stay ahead of the
    // scoring.
    if (!ReportBase::isOnMap(report)) return;

    incident->wayResolved = ResolveType::RESOLVED;
    ++levelData->statistics.reportsDoneTotal;
    levelData->statistics.removedReports.push_back(incident);
    addReputation(incident->finalOpinion);
    DestroyReportBase(report);
}

void GameManager::FailReport(const std::shared_ptr<ReportInstance>& report) {
    // Done here as well as in DestroyReportBase, which returns early for an incident without a
    // marker on the map. Such an incident still counts as unresolved and still leaves the queue.
    removeFromQueue(*report);
    ++levelData->statistics.unresolvedReports;
    levelData->statistics.removedReports.push_back(report);
    addReputation(report->finalOpinion);
    DestroyReportBase(report->marker());
}

// Empties the scene and releases the units, but adds nothing to the counters, the reputation or
// removedReports.
void GameManager::destroyReportWithoutStats(const std::shared_ptr<ReportInstance>& repInst) {
    repInst->eventScene->removeAll();
    repInst->detachAllAsigned("unable");
    DestroyReportBase(repInst->marker());
}

// The marker is taken by value, so it stays usable after its entry in reportList is erased, even
// if the caller passed that very entry.
void GameManager::DestroyReportBase(Ref<ReportBase> report) {
    if (!ReportBase::isOnMap(report)) return;
    std::erase(reportList, report);
    std::erase_if(incidentRows, [&](const IncidentRow& row) { return row.related == report; });
    takeOffMap(*report);
    removeFromQueue(*report->reportInstance);
    discardWindow(*report->reportInstance);
}

void GameManager::addReputation(float finalOpinion) {
    levelData->statistics.reputation += finalOpinion;
}

bool GameManager::anyTeamOperative() const {
    // With no units in policeList the answer is false, so checkIfEndDuty then ends a running duty.
    return std::ranges::any_of(policeList,
                               [](const auto& unit) { return unit->behaviour.getStateName() != "OFF"; });
}

void GameManager::checkIfEndDuty() {
    if (!dutyMode || anyTeamOperative()) return;
    // Walks a copy, because failing an incident can erase its marker from reportList, which would
    // invalidate the loop's iterators.
    for (const auto& marker : std::vector(reportList)) {
        marker->reportInstance->wayResolved = ResolveType::NOREACTION;
        marker->reportInstance->fail();
    }
    endDuty();
}

}  // namespace Tovrane

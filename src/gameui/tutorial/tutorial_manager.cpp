#include "gameui/tutorial/tutorial_manager.hpp"

#include <array>
#include <cmath>

#include "campaign/achievement_manager.hpp"
#include "citymap/view/camera_work.hpp"
#include "core/duty/game_manager.hpp"
#include "core/model/level_data.hpp"
#include "core/services/preferences.hpp"
#include "core/services/tip_manager.hpp"
#include "engine/preference_store.hpp"
#include "field/scene/event_scene.hpp"
#include "field/units/police_base.hpp"
#include "gameui/incident/incident_window_controller.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/scenario_conversations.hpp"
#include "incidents/events/scenario_event_behaviour.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"
#include "incidents/reports_generator.hpp"
#include "incidents/search/search_element.hpp"

namespace Tovrane {
namespace {

constexpr std::array kPhaseNames{"START",
                                 "INFO_1",
                                 "INFO_2",
                                 "SELECT_MOBILE",
                                 "SEND_MOBILE",
                                 "INFO_GO",
                                 "BASES_MOBILE",
                                 "DEPLOY_MOBILE",
                                 "WAIT",
                                 "REPORT",
                                 "ADDRESS",
                                 "SENDUNIT_MOBILE",
                                 "SENTWRONG",
                                 "SENTOK",
                                 "SHOWONSITE",
                                 "SHOWONSITE2_MOBILE",
                                 "CALL",
                                 "CONVERSATION",
                                 "DECISION",
                                 "CARRYON",
                                 "OFF",
                                 "SURESKIP",
                                 "PREPARE",
                                 "START_SEARCH",
                                 "SELECT_UNIT_TO_SEARCH",
                                 "SEND_UNIT_TO_SEARCH",
                                 "STAY",
                                 "CLEAR",
                                 "FOUND",
                                 "REMINDER",
                                 "SEND_UNIT_TO_MARKER",
                                 "AUTO_SEARCH",
                                 "MANUAL_SEARCH",
                                 "NOTFOUND"};
static_assert(kPhaseNames.size() == static_cast<std::size_t>(TUTORIAL_PHASE::NOTFOUND) + 1);

// Real seconds.
constexpr float kFlashInterval = 0.5f;
constexpr float kIncidentDelay = 3;
constexpr float kCallDelay = 1;

constexpr const char* kLessonIncident = "rep_loud_party";
constexpr const char* kLessonCall = "89";
constexpr const char* kLessonSearch = "rep_leftincident";
/// The campaign city in which searches begin.
constexpr const char* kSearchCity = "150921144";
/// So much that asking around never ends the search before the lesson does.
constexpr float kEndlessSearchWork = 100000;

GameManager& duty() {
    return *GameManager::instance;
}

}  // namespace

void TutorialManager::InitializeSingleton() {
    TipManager::instance->tipClosed.connect(*this, [this] {
        if (Preferences::showTutorial) startTutorial();
        notifyAction(TUTORIALACTION::TIPOFF);
    });
}

QString TutorialManager::phaseName() const {
    return kPhaseNames.at(static_cast<std::size_t>(state));
}

void TutorialManager::setState(TUTORIAL_PHASE phase) {
    state = phase;
    Log::info("Tutorial: {}", phaseName().toStdString());
    if (!searchTutorialEnabled) {
        ScenarioEventBehaviour::instance->playSound("tutorial/" + phaseName().toStdString());
    }
    Q_EMIT changed();
}

void TutorialManager::begin(TUTORIAL_PHASE phase) {
    tutorialCorutine_.stop();
    missed_.clear();
    highlightedWindow_ = {};
    panelShown_ = okShown_ = true;
    setState(phase);
}

void TutorialManager::end() {
    if (!isRolling()) return;
    tutorialCorutine_.stop();
    panelShown_ = searchTutorialEnabled = false;
    setState(TUTORIAL_PHASE::OFF);
}

void TutorialManager::hidePanel() {
    panelShown_ = false;
    Q_EMIT changed();
}

void TutorialManager::newCorutine(Routine routine) {
    tutorialCorutine_.stop();
    tutorialCorutine_ = startRoutine(std::move(routine));
}

void TutorialManager::notifyButtonOK() {
    Log::guarded([this] { notifyAction(TUTORIALACTION::OK); });
}

void TutorialManager::notifyButtonSKIP() {
    if (!isRolling()) return;
    // The question shows OK, and a "no" leaves it: in a phase that waits for something else, it does nothing.
    okShown_ = true;
    if (state != TUTORIAL_PHASE::SURESKIP) {
        prevstate_ = state;
        return setState(TUTORIAL_PHASE::SURESKIP);
    }
    setState(prevstate_);
    for (const TUTORIALACTION action : std::exchange(missed_, {}))
        Log::guarded([&] { notifyAction(action); });
}

void TutorialManager::moveMapBy(QPointF offset) {
    CameraWork* const camera = CameraWork::instance;
    if (!camera || !isRolling() || !std::isfinite(offset.x()) || !std::isfinite(offset.y())) return;
    // Past the limits of a drag if it must be: an incident can lie at the edge of the city, or beyond it.
    mapLimitsLifted_ = camera->ignoreLimits = true;
    camera->gotoTarget = false;
    camera->setPosition(camera->position() +
                        Vec2{static_cast<float>(offset.x()), static_cast<float>(offset.y())});
}

void TutorialManager::restoreMapLimits() {
    using enum TUTORIAL_PHASE;
    const TUTORIAL_PHASE phase = state == SURESKIP ? prevstate_ : state;
    // Once sent, the unit is watched on its way to the pin, where the lesson has pointed at its route.
    const bool showsAPin =
        phase == SENDUNIT_MOBILE || phase == SENTWRONG || phase == SENTOK || phase == SEND_UNIT_TO_MARKER;
    if (!mapLimitsLifted_ || (isRolling() && showsAPin)) return;
    mapLimitsLifted_ = false;
    if (CameraWork::instance) CameraWork::instance->ignoreLimits = false;
}

void TutorialManager::turnOffTutorial() {
    const TUTORIAL_PHASE phase = state == TUTORIAL_PHASE::SURESKIP ? prevstate_ : state;
    const bool wasSearch = searchTutorialEnabled;
    // The lesson's incident still comes, as its call still rings: only what would repeat for ever stops.
    if (phase == TUTORIAL_PHASE::WAIT) lessonIncident_ = std::exchange(tutorialCorutine_, {});
    end();
    // Left in the middle of their toggling, the labels would stay hidden for the rest of the game.
    if (phase == TUTORIAL_PHASE::BASES_MOBILE && !duty().allDisplayed) duty().showAll();
    if (!wasSearch) {
        Preferences::showTutorial = false;
        Engine::prefs().setSwitch("showTutorial", false);
        return;
    }
    Preferences::searchTutorialCompleted = true;
    Engine::prefs().setSwitch("searchTutorialCompleted", true);
    // A copy: destroying a marker takes it out of the live list.
    for (const auto& marker : std::vector(duty().reportList)) {
        if (marker->reportInstance->isKind("marker"))
            duty().destroyReportWithoutStats(marker->reportInstance);
    }
}

// The first duty

void TutorialManager::startTutorial() {
    tutorialBegan = true;
    begin(TUTORIAL_PHASE::PREPARE);
}

void TutorialManager::flashLabels() {
    newCorutine(tutorialObjects());
}

// The labels keep whatever look they have at this moment; the finish button's blink is the screen's own.
void TutorialManager::stopFlashingLabels() {
    tutorialCorutine_.stop();
}

void TutorialManager::scheduleIncident() {
    Log::warning("Tutorial report corutine");
    newCorutine(tutorialReport());
}

// The lesson hears of an opening before the window opens, so a window that is open already is being opened a
// second time: now it is shown what to press there.
void TutorialManager::pointToWait() {
    const Ref<ReportWindow> window = IncidentWindowController::instance->openWindow();
    if (!window) return;
    if (!window->buttons().wait) return window->hideDecisions();
    window->hideIgnore();
    highlightedWindow_ = window;
}

void TutorialManager::followHighlightedWait() {
    const bool shown = isRolling() && highlightedWindow_ &&
                       highlightedWindow_.get() == IncidentWindowController::instance->openWindow().get() &&
                       highlightedWindow_->buttons().wait;
    if (std::exchange(waitHighlighted_, shown) != shown) Q_EMIT changed();
}

// The lesson's call rings even when the lesson is skipped meanwhile; only the end of the duty takes it back.
void TutorialManager::scheduleCall() {
    lessonCall_ = startRoutine(newcall());
}

void TutorialManager::pauseCall() {
    duty().SetTimeSpeedMx(GameSpeed::kPaused, false);
}

void TutorialManager::resumeCall() {
    duty().SetTimeSpeedMx(GameSpeed::kSlow, false);
}

void TutorialManager::graduate() {
    turnOffTutorial();
    AchievementManager::unlockAchievement("achiv_field");
}

Routine TutorialManager::tutorialObjects() {
    while (true) {
        duty().showAll();
        co_await Engine::seconds(kFlashInterval);
    }
}

Routine TutorialManager::tutorialReport() {
    Log::warning("Tutorial report corutine");
    co_await Engine::seconds(kIncidentDelay);
    notifyAction(TUTORIALACTION::NEWREPORT);
    duty().addReportByID(kLessonIncident);
    Log::warning("Tutorial report added");
}

Routine TutorialManager::newcall() {
    co_await Engine::seconds(kCallDelay);
    if (auto call = duty().levelData->scenarioConversations->loadConversationByID(kLessonCall)) {
        call->incident()->ignorable = false;
        duty().newCallButton.newCall(std::move(call));
    }
}

// The first search

bool TutorialManager::canStartSearchTutorial() const {
    if (Preferences::searchTutorialCompleted || tutorialBegan) return false;
    const LevelData& game = *duty().levelData;
    const bool isFirstDuty = game.globalStatistics.dutiesDone == 0;
    if (!LevelData::isCareer || LevelData::careerMode == CareerModes::SINGLECITY) return !isFirstDuty;
    return game.cityId == kSearchCity && isFirstDuty;
}

void TutorialManager::startSearchTutorial() {
    begin(TUTORIAL_PHASE::START_SEARCH);
    const auto report = duty().reportGenerator->newReportByID(kLessonSearch);
    report->timeLeftToReact = duty().timeLeft;
    const Ref<ReportBase> marker = duty().addReportAtRandomPlace(report);
    marker->reportInstance->timeLeftToReact = duty().timeLeft;
    duty().selectSearch(marker);
    SearchElement::of(*marker->reportInstance->eventScene)->work = kEndlessSearchWork;
    searchTutorialEnabled = true;
}

void TutorialManager::openSearchWindow() {
    const Ref<ReportBase> marker = duty().activeSearchRep;
    if (!marker) return;
    marker->showPanel();
    duty().DisplayedReport = marker->reportInstance;
}

void TutorialManager::adoptSelectedUnit() {
    unitToSearch = duty().SelectedPoliceTeam;
}

}  // namespace Tovrane

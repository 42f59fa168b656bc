/*
 * Steps the city game once a frame: the clock, the scheduled calls, the incidents on the map and
 * the keys. update() branches on dutyMode, and the incidents are fed getGameTimeDelta(), the frame
 * time scaled by timeSpeed. Speed changes end in SetTimeSpeedMx, which refuses while gamePaused is
 * set; the Z and X keys reach it through chooseTimeSpeed and changeTimeRequest, which add the
 * limits of a call. levelData must be set before dutyMode is, since the duty step uses it
 * unchecked.
 */
#include "core/duty/game_manager.hpp"

#include "campaign/credits_manager.hpp"
#include "campaign/duty_summary.hpp"
#include "citymap/city_data.hpp"
#include "core/duty/screens/tutorial.hpp"
#include "core/model/level_data.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/tip_manager.hpp"
#include "engine/analytics.hpp"
#include "engine/clock.hpp"
#include "engine/input.hpp"
#include "engine/scene.hpp"
#include "field/scene/event_scene.hpp"
#include "field/units/police_base.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/scenario_conversations.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"
#include "incidents/reports_generator.hpp"

#include <algorithm>
#include <array>

namespace Tovrane {

using Engine::Key;

// Defined here because destroying the unique_ptr to ReportsGenerator needs the full type, which
// the header only declares.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::InitializeSingleton() {
    Log::info("GameManager InitializeSingleton");
    SubscribeToEvents(gameEvents);
}

void GameManager::StartGameOnMap(const std::string& mapName) {
    Engine::scene().load(mapName);
}

void GameManager::start() {
    Engine::analytics().logEvent("GAME", "STARTED", Preferences::cityID);
    reportGenerator = std::make_unique<ReportsGenerator>();
    if (Preferences::showTutorial) tutorial().startTutorial();
}

void GameManager::update() {
    if (dutyMode) {
        stepDuty();
        handleDutyKeys();
    } else if (Engine::input().wasPressed(Key::Escape)) {
        handleEscapeOutsideDuty();
    }
    newCallButton.iterate(getGameTimeDelta());
}

void GameManager::stepDuty() {
    stepClock();
    if (!tutorial().isRolling() && timeLeft > 0 && !isWindingDown()) {
        levelData->scenarioConversations->checkConversation();
    }
    // Copies: a step can take an incident off the map, or a call out of the list.
    for (const auto& marker : std::vector(reportList)) {
        if (!ReportBase::isOnMap(marker)) continue;
        // The shared pointer keeps the incident alive if a step takes its marker off the map; the
        // second test then skips the rest.
        const auto report = marker->reportInstance;
        report->eventScene->iterate(getGameTimeDelta());
        if (ReportBase::isOnMap(marker)) report->iterate(getGameTimeDelta());
    }
    for (const auto& call : std::vector(unlocalizedCalls)) call->iterate();
    stepRandomIncidents();
    levelData->checkScenarioEvent();
}

void GameManager::stepClock() {
    timeLeft = std::max(0.f, timeLeft - getGameTimeDelta());
    // At zero the duty does not end by itself: it waits until no incident, call or tutorial is
    // left, and on hard difficulty each such step is marked as overtime. With 0.05 s left and a
    // step of 0.08 the clock stops at 0.
    if (timeLeft > 0) return;
    if (reportList.empty() && !isRollingConversation() && !tutorial().isRolling()) {
        endDuty();
    } else if (levelData->isHardDifficulty()) {
        levelData->statistics.overtime = true;
    }
}

void GameManager::stepRandomIncidents() {
    // stepClock may have ended the duty earlier in this same step, hence the test of dutyMode.
    if (tutorial().isRolling() || !reportGenerator->checkForNewReport() || timeLeft <= 0 || !dutyMode) return;
    tutorial().notifyAction(TUTORIALACTION::NEWREPORT);
    if (const auto report = reportGenerator->getNewRandomReport()) addReportAtRandomPlace(report);
}

void GameManager::handleDutyKeys() {
    const Engine::Input& input = Engine::input();
    if (input.wasPressed(Key::Escape)) {
        // One press does one thing: close the window, else deselect, else ask to quit. During a
        // call the window stays, so the press moves on to the selection.
        if (DisplayedReport && DisplayedReport->isWindowShown() && !isRollingConversation()) {
            hideDisplayed();
        } else if (SelectedPoliceTeam) {
            gameEvents.RaiseOnPoliceSelect(nullptr);
        } else if (dutyMode) {
            QuitDuty();
        }
    }
    if (input.wasPressed(Key::Space)) showAll();
    if (input.wasPressed(Key::Tab)) selectNextUnit();
    if (input.wasPressed(Key::P) && !isRollingConversation() && !IsExpertDifficulty()) {
        // Goes past chooseTimeSpeed, so lastTimeSpeed keeps the player's earlier choice.
        SetTimeSpeedMx(GameSpeed::kPaused, false);
    }
    if (input.wasPressed(Key::Z)) {
        changeTimeReqestDelta(-1);
    } else if (input.wasPressed(Key::X)) {
        changeTimeReqestDelta(+1);
    }
}

void GameManager::handleEscapeOutsideDuty() {
    // The quit box would replace a question still to be answered, and its OK saves whatever game there is.
    const PopUpManager& box = *PopUpManager::instance;
    if (box.alertPanel || TipManager::instance->loader) return;
    if (CreditsManager::instance && CreditsManager::instance->canvasShown) return;
    if (DutySummary::instance && DutySummary::instance->isShown()) {
        DutySummary::instance->hideSummary();
    } else if (!box.popUp) {
        QuitManagement();
    }
}

float GameManager::getGameTimeDelta() const {
    return Engine::clock().deltaTime * timeSpeed;
}

bool GameManager::IsExpertDifficulty() const {
    return levelData && levelData->difficulty == LevelData::kExpertDifficulty;
}

bool GameManager::isWindingDown() const {
    constexpr float kQuietEnd = 30;  // game seconds
    return levelData->isHardDifficulty() && timeLeft <= kQuietEnd;
}

void GameManager::SetTimeSpeedMx(float mx, bool lockbuttons) {
    if (gamePaused) return;
    timeSpeed = mx;
    speedButtonsLocked = lockbuttons;
}

void GameManager::chooseTimeSpeed(float mx) {
    if (mx == timeSpeed) return;
    // Stored before the request, which a call may refuse.
    lastTimeSpeed = mx;
    changeTimeRequest(mx);
}

void GameManager::changeTimeRequest(float mx) {
    if (dutyMode && !isRollingConversation()) SetTimeSpeedMx(mx, false);
}

void GameManager::changeTimeReqestDelta(int dir) {
    using namespace GameSpeed;
    constexpr std::array kLadder{kPaused, kSlow, kNormal, kFast, kFastest};
    const auto* const rung = std::ranges::find(kLadder, timeSpeed);
    // A speed off the ladder, such as kDeployment, has no neighbours, so the keys do nothing.
    if (rung == kLadder.end()) return;
    // Up from 1 gives 2, and from 4 nothing. Down from 0.2 gives 0, but on expert nothing, as the
    // floor there is 0.2.
    if (dir > 0) {
        if (*rung != kFastest) chooseTimeSpeed(*std::next(rung));
    } else if (*rung > (IsExpertDifficulty() ? kSlow : kPaused)) {
        chooseTimeSpeed(*std::prev(rung));
    }
}

void GameManager::UnPauseGame(float gameSpeed) {
    // Cleared first, or SetTimeSpeedMx would refuse the speed. A call still in progress keeps the
    // buttons locked.
    gamePaused = false;
    SetTimeSpeedMx(gameSpeed, isRollingConversation());
}

void GameManager::TurnOffTutorial(float gameSpeed) {
    UnPauseGame(gameSpeed);
    tutorial().turnOffTutorial();
}

Vec2 GameManager::latLonToVect(double lat, double lon) const {
    return CityData::instance->toWorld(lat, lon);
}

Vec2 GameManager::VectToLatLon(double x, double y) const {
    // To convert back, pass y as the latitude and x as the longitude.
    return CityData::instance->toLonLat(x, y);
}

Vec2 GameManager::mapPointToVect(const MapPoint& point) const {
    return latLonToVect(point.lat, point.lon);
}

}  // namespace Tovrane

/*
 * Moves the game into deployment and from there into duty. startDeployment runs a coroutine behind
 * a loader overlay that checks the squads, prepares calls and a scenario event, and ends in
 * deploy, which raises deploymentMode. startDuty needs that flag and swaps it for dutyMode. A
 * check that fails inside the coroutine ends it before deploy, so neither flag is raised and
 * deployment can be started again.
 */
#include "campaign/scenario.hpp"
#include "citymap/client/localization_follow_component.hpp"
#include "citymap/map_base.hpp"
#include "core/duty/game_manager.hpp"
#include "core/duty/screens/duty_screen.hpp"
#include "core/duty/screens/management_screen.hpp"
#include "core/duty/screens/reinforcements.hpp"
#include "core/duty/screens/tutorial.hpp"
#include "core/model/level_data.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences_edit.hpp"
#include "core/services/tip_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/random.hpp"
#include "field/units/police_base.hpp"
#include "field/units/radio_controller_new.hpp"
#include "incidents/calls/scenario_conversations.hpp"
#include "incidents/events/scenario_event.hpp"
#include "incidents/reports_generator.hpp"

#include <algorithm>

namespace Tovrane {
namespace {

void showPleaseWait() {
    TipManager::instance->displayLoaderWithTip(WendraxManager::Get("popup.loader.please_wait"), false, true);
}

/// The text key of the first reason why the squads cannot go on duty.
std::optional<std::string_view> findSquadFault(const std::vector<std::shared_ptr<PoliceSquad>>& squads) {
    // The order decides which message is shown, as only the first fault is returned. Team types
    // are counted only once all squads are known to be complete.
    if (squads.empty()) return "popup.message.no_team";
    // The screen's check can be switched off, but no unit can be made without a vehicle and a driver.
    const auto isIncomplete = [](const auto& squad) {
        return squad->vehicles.empty() || squad->members.empty();
    };
    if (!managementScreen().validateTeams() || std::ranges::any_of(squads, isIncomplete)) {
        return "popup.message.invalidTeams";
    }
    // A game that lacks both medical and fire vehicles is told about medical alone, and about fire
    // on the next attempt.
    if (GameManager::getSpecificTeamCount("police", squads) == 0) return "pol.team.valid";
    if (GameManager::getSpecificTeamCount("medical", squads) == 0) return "med.team.valid";
    if (GameManager::getSpecificTeamCount("fire", squads) == 0) return "fire.team.valid";
    return std::nullopt;
}

}  // namespace

void GameManager::startDeployment() {
    // loading_ covers the stretch in which neither mode flag is up yet, so a second call during
    // the checks does not start another coroutine.
    if (deploymentMode || dutyMode || loading_.isRunning()) return;
    MapBase::instance->setActive(true);
    loading_ = startRoutine(behindLoader(startDeploymentCtn()));
}

Routine GameManager::behindLoader(Routine work) {
    showPleaseWait();
    // The overlay needs a frame to be drawn before the work begins, or a long first step would
    // hold up its appearance.
    co_await Engine::nextFrame();
    try {
        co_await work;
    } catch (...) {
        Log::currentException();  // the player must not be left behind the overlay
    }
    // Reached after success, after an early co_return and after an exception alike, so the overlay
    // goes away in each case.
    TipManager::instance->loader = false;
    if (!PopUpManager::instance->alertPanel) PopUpManager::instance->popUp = false;  // a box stays modal
    applyAllDisplayed();
    if (LocalizationFollowComponent::instance) {
        LocalizationFollowComponent::instance->changeVisibilityStatus(allDisplayed);
    }
}

Routine GameManager::startDeploymentCtn() {
    if (!tutorial().canStartDeployment()) co_return;
    clearMapNode(*MapBase::instance->PathsNode);
    if (const auto fault = findSquadFault(levelData->squads)) {
        PopUpManager::instance->displayPopUp(WendraxManager::Get(*fault));
        co_return;
    }
    const auto calls = levelData->scenarioConversations;
    // A list that is already filled is kept, so a repeated attempt does not load it again.
    if (calls->conversations.empty() && levelData->answerCalls) co_await calls->loadConversationsList();

    // The tests run left to right: once the tutorial has begun, loadScenarioEvent is not called at
    // all.
    if (!tutorial().tutorialBegan && levelData->loadScenarioEvent() && !tutorial().canStartSearchTutorial()) {
        const auto event = levelData->scenarioEvent;
        if (event->warningBeforeStart) co_await confirmEventWarning(event);
        // The flag doubles as the player's answer. confirmEventWarning lowers it on acceptance, so
        // if it is still up the player declined, and we stop before the event generates anything.
        if (event->warningBeforeStart) co_return;
        event->generateOnDeploy();
        event->loadEventConversations();
    }
    deploy();
}

// Waits frame by frame until the box is closed and reports the answer through
// event->warningBeforeStart. The event is taken by value because the coroutine and the accept
// action both outlive the call that started them.
Routine GameManager::confirmEventWarning(std::shared_ptr<ScenarioEvent> event) {
    PopUpManager& box = *PopUpManager::instance;
    const auto accept = [event] { event->warningBeforeStart = false; };
    box.displayPopUp(WendraxManager::Get(levelData->scenarioEventid + ".desc"), accept, Action{});
    // The loader must make way for the question. It is raised again below only after acceptance,
    // because then the deployment work goes on.
    TipManager::instance->loader = false;
    while (box.alertPanel) co_await Engine::nextFrame();
    if (event->warningBeforeStart) co_return;
    showPleaseWait();
    co_await Engine::nextFrame();
}

void GameManager::deploy() {
    tutorial().notifyAction(TUTORIALACTION::DEPLOYMENT);
    deploymentMode = true;
    timeLeft = PreferencesEdit::instance->dutyTimeDef;
    shownScreen = Screen::Duty;
    setForLevelData(*levelData);
    if (!levelData->scenario) levelData->scenario = std::make_shared<Scenario>();
    newCallButton.hideIndicator();
    SetTimeSpeedMx(GameSpeed::kDeployment, false);

    // A game that is left during the duty resumes from this save.
    levelData->statistics.reportsDoneTotal = 0;
    levelData->statistics.reputation = 0;
    levelData->SaveXML();
    // Cleared only after the save, so SaveXML still sees the other figures, while the new duty
    // starts counting from defaults.
    levelData->statistics = {};

    reinforcements().addReinforcementPanels();
    onDeployed.raise();
}

void GameManager::setForLevelData(const LevelData& ld) {
    const bool snowedIn = ScenarioEvent::isBlizzard();
    for (const auto& squad : ld.squads) {
        // In a blizzard a squad whose vehicle type has a speedModif of 0 gets no unit; in other
        // weather each squad gets one.
        if (!snowedIn || squad->vehicleType().speedModif != 0) CreatePoliceBase(squad, true, false);
    }
}

void GameManager::startDuty() {
    if (!deploymentMode || !tutorial().canStartDuty()) return;
    tutorial().notifyAction(TUTORIALACTION::STARTDUTY);
    dutyScreen().clearTopPanel();
    unlocalizedCalls.clear();
    reportGenerator->setPopularities();
    if (levelData->answerCalls) {
        levelData->scenarioConversations->prepare();
    } else {
        stopScheduledCalls();
    }
    SetTimeSpeedMx(GameSpeed::kNormal, false);
    managementScreen().fadeMusicOut();
    RadioControllerNew::instance->play();
    dutyMode = true;
    deploymentMode = false;
    managementScreen().clearScreen();
    rememberStartingPlaces();
    if (tutorial().canStartSearchTutorial()) tutorial().startSearchTutorial();
}

void GameManager::rememberStartingPlaces() {
    for (const auto& squad : levelData->squads) {
        // A squad without a unit keeps the assignedToPlace it had.
        if (const PoliceBase* unit = squad->uiElement) {
            squad->assignedToPlace = VectToLatLon(unit->position().x, unit->position().y);
        }
    }
}

// Counts vehicles, not squads: one squad with two fire vehicles gives 2 for "fire". findSquadFault
// only asks whether the result is 0.
int GameManager::getSpecificTeamCount(std::string_view type,
                                      const std::vector<std::shared_ptr<PoliceSquad>>& squads) {
    int count = 0;
    for (const auto& squad : squads) {
        for (const auto& vehicle : squad->vehicles) count += vehicle->ofType->type == type ? 1 : 0;
    }
    return count;
}

// A roll of 0.17 or more gives no event. Otherwise events already in the log are left out: with A
// and B possible and A logged, B is returned. If none remain the result is empty, which also keeps
// pick from getting an empty list.
std::optional<EventLog> GameManager::getEventChance() const {
    constexpr float kEventChance = 0.17f;
    if (Engine::random().value() >= kEventChance) return std::nullopt;
    std::vector<std::string> fresh = levelData->getPossibleEvents();
    for (const EventLog& entry : levelData->eventsLog) std::erase(fresh, entry.id);
    if (fresh.empty()) return std::nullopt;
    return EventLog{Engine::random().pick(fresh), 0};
}

}  // namespace Tovrane

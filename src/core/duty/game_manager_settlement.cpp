/*
 * Ends a duty and leads back to the management screen. endDuty silences the waiting call and
 * starts endDutyCtn as a routine behind the loader. That routine settles the LevelData through the
 * Settlement functions, empties the map with ClearAll and shows the summary. The work is spread
 * over several frames, and its order matters, because some steps read what others write or reset.
 */
#include "campaign/duty_summary.hpp"
#include "citymap/city_data.hpp"
#include "core/duty/game_manager.hpp"
#include "core/duty/screens/incident_window.hpp"
#include "core/duty/screens/management_screen.hpp"
#include "core/duty/screens/reinforcements.hpp"
#include "core/duty/screens/tutorial.hpp"
#include "core/duty/settlement.hpp"
#include "core/model/level_data.hpp"
#include "core/model/police_squad.hpp"
#include "core/model/team_member.hpp"
#include "field/scene/member_behavior.hpp"
#include "field/units/police_base.hpp"
#include "field/units/radio_controller_new.hpp"
#include "incidents/calls/scenario_conversations.hpp"
#include "incidents/events/scenario_event_behaviour.hpp"
#include "incidents/report_base.hpp"

namespace Tovrane {

void GameManager::endDuty() {
    // As dutyMode is cleared at once, a second call returns here and the accounts are not closed
    // twice for one duty.
    if (!dutyMode) return;
    dutyMode = false;
    newCallButton.hideIndicator();
    ScenarioEventBehaviour::instance->clear();
    loading_ = startRoutine(behindLoader(endDutyCtn()));
}

Routine GameManager::endDutyCtn() {
    LevelData& game = *levelData;
    const int cityLevel = CityData::instance->getCityLevel();

    tutorial().notifyAction(TUTORIALACTION::ENDDUTY);
    managementScreen().fadeMusicIn();
    // Has to come before ClearAll, which resets tutorialBegan.
    if (!tutorial().tutorialBegan) Settlement::advanceScenarioEvent(game);
    Settlement::closeAccounts(game);
    ClearAll();
    RadioControllerNew::instance->mute();
    SetTimeSpeedMx(GameSpeed::kPaused, false);
    game.scenarioEvent = nullptr;
    Settlement::trimRecruits(game, cityLevel);
    co_await Engine::nextFrame();

    Settlement::addRecruits(game, cityLevel);
    co_await Engine::nextFrame();

    Settlement::examineSquads(game);
    co_await Engine::nextFrame();

    Settlement::healFreePersonnel(game);
    co_await Engine::nextFrame();

    // A std::exception from the achievements is only logged, so that the return to management
    // below still takes place.
    try {
        Settlement::checkAchievements(game);
    } catch (const std::exception& error) {
        Log::warning(error.what());
    }
    returnToManagement();
    co_await Engine::nextFrame();

    game.scenarioConversations->conversations.clear();
    co_await Engine::nextFrame();
}

void GameManager::ClearAll() {
    // An event can end the duty with squads on site, and their members outlive the scenes.
    for (const auto& unit : policeList) {
        for (const auto& member : unit->squad->members) member->getBehavior()->leaveReport();
    }
    // Walks a copy, so the loop stays valid if DestroyReportBase takes the marker out of
    // reportList.
    for (const auto& marker : std::vector(reportList)) DestroyReportBase(marker);
    if (const auto report = DisplayedReport) discardWindow(*report);
    for (const auto& window : std::exchange(windows_, {})) {
        if (window) takeOffMap(*window);
    }
    // The exchange leaves policeList empty before the loop starts, and the units are reached
    // through the old list. They leave gameEvents before they are taken off the map.
    for (const auto& unit : std::exchange(policeList, {})) {
        unit->behaviour.UnSubscribeFromEvents(gameEvents);
        unit->visual.UnSubscribeFromEvents(gameEvents);
        takeOffMap(*unit);
    }
    clearMapNode(*MapBase::instance->OtherNode);
    clearMapNode(*MapBase::instance->PathsNode);
    reinforcements().clearReinforcements();
    queuedReportsList.clear();
    newCallButton.hideIndicator();
    tutorial().tutorialBegan = false;
    tutorial().hidePanel();
}

void GameManager::returnToManagement() {
    shownScreen = Screen::Management;
    updateShopsInSingleMode();
    managementScreen().fillScreen();
    DutySummary::instance->showSummary();
    DutySummary::instance->canCheckConditions = true;
}

int GameManager::getOvertimePay() const {
    return Settlement::overtimePay(*levelData);
}

// Fines count here, whereas closeAccounts leaves them out of the cash it adds. Awards of 3000,
// fines of 200, a base income of 1000, salaries of 1500 and maintenance of 300 give 2400. Overtime
// pay is not part of it.
int GameManager::getBaseIncome() const {
    const LevelData& game = *levelData;
    return game.statistics.financialAwards + game.statistics.ticketsGivenTotalValue + game.baseIncome -
           game.getSalaries() - game.getVehiclesMaintenance();
}

}  // namespace Tovrane

#pragma once

#include "core/duty/game_events.hpp"
#include "core/duty/new_call_ind.hpp"
#include "core/duty/wiring_interfaces.hpp"
#include "core/foundation/singleton.hpp"
#include "engine/routine.hpp"
#include "engine/vec2.hpp"
#include "incidents/events/event_log.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrane {

class Conversation;
class IncidentWindow;
class InfrastructureInst;
class LevelData;
class ObjectBase;
class PoliceSquad;
class ReportInstance;
class ReportsGenerator;
class ScenarioEvent;
struct MapPoint;
enum class VISUAL_TYPES;

/// Game seconds per real second.
namespace GameSpeed {
inline constexpr float kPaused = 0.f;
/// Also the speed of a call in progress.
inline constexpr float kSlow = 0.2f;
inline constexpr float kNormal = 1.f;
inline constexpr float kFast = 2.f;
inline constexpr float kFastest = 4.f;
inline constexpr float kDeployment = 10.f;
}  // namespace GameSpeed

/// One line of the duty screen's list of incidents.
struct IncidentRow {
    Ref<ReportBase> related;
    /// What the duty clock read when the incident was listed.
    float startGameTime = 0;
    std::string reportIcon;
    bool showsTime = true;
};

/// The duty controller. It takes the city game round from management through deployment and the duty to the
/// settlement, runs the clock, and keeps the lists of all that is on the map. The screens read its state.
class GameManager : public Singleton<GameManager>, public IEventSubscriber {
public:
    enum class Screen { Management, Duty };

    /// The speeds of the vehicle and incident tables, divided by this, are world units per game second.
    static constexpr float SPEED_DIVIDOR = 50.f;

    GameManager();
    ~GameManager() override;

    // The clock and the frame step: game_manager.cpp

    /// This frame's game seconds.
    float getGameTimeDelta() const;
    float getTimeMultiplexer() const { return timeSpeed; }
    bool IsGamePaused() const { return gamePaused; }
    bool IsExpertDifficulty() const;
    /// Where overtime costs money, nothing new comes in during the last moments of a duty.
    bool isWindingDown() const;
    /// Does nothing while the quit dialog has the game paused.
    void SetTimeSpeedMx(float mx, bool lockbuttons);
    /// A speed button of the clock. The choice is remembered even if it cannot be granted now.
    void chooseTimeSpeed(float mx);
    /// Granted only during a duty and outside a call.
    void changeTimeRequest(float mx);
    /// One step up (`dir` > 0) or down the ladder of speeds.
    void changeTimeReqestDelta(int dir);
    void UnPauseGame(float gameSpeed);
    /// As `UnPauseGame`, and the rest of the game goes on without the tutorial.
    void TurnOffTutorial(float gameSpeed);

    Vec2 latLonToVect(double lat, double lon) const;
    /// x of the result is the longitude, y the latitude.
    Vec2 VectToLatLon(double x, double y) const;
    Vec2 mapPointToVect(const MapPoint& point) const;
    /// Loads the scene of that name at the end of the frame.
    static void StartGameOnMap(const std::string& mapName);

    // Deployment: game_manager_deployment.cpp

    /// The deploy button: checks the squads, puts their units on the map and saves the game.
    void startDeployment();
    /// The button that ends the deployment and starts the clock.
    void startDuty();
    /// Counts vehicles of the service `type`, not squads.
    static int getSpecificTeamCount(std::string_view type,
                                    const std::vector<std::shared_ptr<PoliceSquad>>& squads);
    /// A free game's roll for a scenario event that it has not had yet.
    std::optional<EventLog> getEventChance() const;

    // Units and buildings on the map: game_manager_units.cpp

    /// The player can command the unit only if it is `interactable`. The caller places `reinforcements`.
    Ref<PoliceBase> CreatePoliceBase(const std::shared_ptr<PoliceSquad>& ps, bool interactable,
                                     bool reinforcements);
    void assignToRandomStation(PoliceBase& police) const;
    /// Puts the owned buildings on the map.
    void createObjects();
    Ref<ObjectBase> createInfrastructureBase(std::shared_ptr<InfrastructureInst> obj);
    void destroyObjectBase(Ref<ObjectBase> obj);
    /// The way into or out of the city that is nearest to a world position.
    Vec2 nearestSpawnPoint(Vec2 position) const;
    /// The unit heads for the nearest way out of the city, and leaves the map there.
    void takeBackReinforcement(Ref<PoliceBase> p);
    void removeReinforcement(Ref<PoliceBase> p);

    // Incidents and calls: game_manager_incidents.cpp

    /// Puts an incident on the map and in the queue. For a search the answer is the search area's marker.
    Ref<ReportBase> addReport(const std::shared_ptr<ReportInstance>& ri);
    /// As `addReport`, at a place away from the units.
    Ref<ReportBase> addReportAtRandomPlace(const std::shared_ptr<ReportInstance>& ri);
    /// An incident of that type at a random place; none for an unknown id.
    std::shared_ptr<ReportInstance> addReportByID(const std::string& id);
    /// Makes the marker without queueing the incident. Empty when it has a marker already.
    Ref<ReportBase> createReportBase(std::shared_ptr<ReportInstance> newestReport);
    /// Adds the marker's row to the list of incidents, unless it has one.
    void addIncidentRow(Ref<ReportBase> report);
    IncidentRow* findIncidentRow(const ReportInstance& report);
    void removeFromQueue(const ReportInstance& ri);
    /// The new-incident button: opens the incident that has waited longest.
    void newReportGet();
    /// While a call is in progress this only reminds the player of it.
    void showReportPanel(const std::shared_ptr<ReportInstance>& report);
    void hideDisplayed();
    /// The open window is being closed only to make room for the one that opens next, or to open again.
    bool isReplacingWindow() const { return replacingWindow_; }
    /// The open window is being closed because its incident has left the map or the duty ends.
    bool isDiscardingWindow() const { return discardingWindow_; }
    /// A new window, which lasts until the incident leaves the map or the duty ends.
    Ref<IncidentWindow> spawnIncidentWindow();
    /// Closes the incident's window for good.
    void discardWindow(ReportInstance& report);
    /// A call is in progress in the open window.
    bool isRollingConversation() const;

    void newCallAnswered(const std::shared_ptr<Conversation>& conv);
    void newCallFailed(const std::shared_ptr<Conversation>& c);
    /// Rings the call of that id at once.
    void startCall(const std::string& v);
    void answerCalls(bool answer);
    /// No call of the regular schedule comes for the rest of this duty.
    void stopScheduledCalls();

    /// The incident is resolved; `who` gets the credit.
    void CollectReport(Ref<ReportBase> report, Ref<PoliceBase> who);
    /// Books the incident's `finalOpinion`, which the caller has set, as is its `wayResolved`.
    void FailReport(const std::shared_ptr<ReportInstance>& report);
    void destroyReportWithoutStats(const std::shared_ptr<ReportInstance>& repInst);
    /// Takes the marker off the map, with its row, its window and its place in the queue. Books nothing.
    void DestroyReportBase(Ref<ReportBase> report);
    void addReputation(float finalOpinion);
    /// Ends the duty, failing all that is on the map, when no unit is left in service.
    void checkIfEndDuty();
    bool anyTeamOperative() const;

    // The settlement: game_manager_settlement.cpp

    /// Does nothing unless a duty runs.
    void endDuty();
    /// Never above 0.
    int getOvertimePay() const;
    /// The duty's balance, without overtime.
    int getBaseIncome() const;

    // Selection: game_manager_selection.cpp

    void selectNextUnit();
    /// Sends the chosen reinforcement, or else the selected unit, to a point of the map.
    void mapPointSelected(Vec2 point);
    /// Toggles the units' status badges and the buildings' pins.
    void showAll();
    void selectSearch(Ref<ReportBase> reportBase);
    void changeActiveSearchState(bool v);
    void setAllReportsVisual(VISUAL_TYPES visualType);
    void setAllPoliceVisual(VISUAL_TYPES visualType);
    /// The controller keeps the selection for as long as it listens to its own bus.
    void SubscribeToEvents(GameEvents& events) override;
    void UnSubscribeFromEvents(GameEvents& events) override;
    /// Readies each part of a freshly made map object, then lets each listening part join the bus, both in
    /// the order of the parts. Taking them off the bus again is the owner's task.
    void InitializeObject(Engine::SceneObject& baseObject);

    // Leaving, and the outcome of a campaign city: game_manager_outcome.cpp

    /// These two ask first. While the tutorial runs they offer to skip it instead.
    void QuitDuty();
    void QuitManagement();
    void goToMenu(bool save);
    /// Goes to the menu, which then presents the city that was just unlocked.
    void showUnlockedCity();
    /// True, after offering a retry, when the duty lost reputation.
    bool checkIfFailure();
    /// Runs `onEnd` when the city or chapter is completed.
    void checkIfSuccess(const std::function<void()>& onEnd);
    /// Brings a save from before there were end conditions up to date: game_manager_old_saves.cpp
    void checkIfOldSave();

    /// Game seconds left in the duty; never below 0.
    float timeLeft = 0;
    float timeSpeed = GameSpeed::kNormal;
    /// The player's last choice, to which the speed returns after a call.
    float lastTimeSpeed = GameSpeed::kNormal;
    bool speedButtonsLocked = false;
    /// The quit dialog is open.
    bool gamePaused = false;
    /// The units are on the map and the clock has not started yet.
    bool deploymentMode = false;
    bool dutyMode = false;
    Screen shownScreen = Screen::Management;

    /// None until the management screen has loaded it.
    std::shared_ptr<LevelData> levelData;
    std::unique_ptr<ReportsGenerator> reportGenerator;
    GameEvents gameEvents;
    NewCallInd newCallButton;
    /// The units have just been put on the map.
    Engine::Signal<> onDeployed;

    /// In order of creation.
    std::vector<Ref<PoliceBase>> policeList;
    std::vector<Ref<ObjectBase>> infastructureList;
    std::vector<Ref<ReportBase>> reportList;
    /// The markers that the player knows of: all but the hidden half of a search.
    std::vector<IncidentRow> incidentRows;
    /// On the map and not opened yet, oldest first.
    std::vector<std::shared_ptr<ReportInstance>> queuedReportsList;
    /// Answered calls whose caller is still being located.
    std::vector<std::shared_ptr<Conversation>> unlocalizedCalls;

    Ref<PoliceBase> SelectedPoliceTeam;
    /// The incident whose window was opened last and has not been dismissed through `hideDisplayed`.
    std::shared_ptr<ReportInstance> DisplayedReport;
    Ref<ReportBase> activeSearchRep;
    bool allDisplayed = true;

protected:
    void InitializeSingleton() override;
    void start() override;
    void update() override;

private:
    /// Closes the open window to make room for another.
    void replaceDisplayed();
    void stepDuty();
    void stepClock();
    void stepRandomIncidents();
    void handleDutyKeys();
    void handleEscapeOutsideDuty();

    Routine behindLoader(Routine work);
    Routine startDeploymentCtn();
    Routine confirmEventWarning(std::shared_ptr<ScenarioEvent> event);
    void deploy();
    void setForLevelData(const LevelData& ld);
    void rememberStartingPlaces();

    static void takeOffMap(Engine::SceneObject& object);
    static void clearMapNode(const Engine::SceneObject& node);

    Routine endDutyCtn();
    void ClearAll();
    void returnToManagement();

    void SelectPolice(Ref<PoliceBase> police);
    void applyAllDisplayed();
    void highlightSearchOf(const ReportInstance& report);

    Routine loadMenu();
    void LoadCheckpoint();
    void LoadToMenu();
    void updateShopsInSingleMode();

    std::vector<Ref<IncidentWindow>> windows_;
    bool replacingWindow_ = false;
    bool discardingWindow_ = false;
    /// A deployment or a settlement at work behind the loading overlay.
    Engine::RoutineHandle loading_;
};

}  // namespace Tovrane

#pragma once

#include "campaign/scenario_end_conditions.hpp"
#include "core/model/infrastructure.hpp"
#include "core/model/police_squad.hpp"
#include "core/model/statistics.hpp"
#include "engine/launch_reset.hpp"
#include "incidents/events/event_log.hpp"

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace Tovrane {

class Scenario;
class ScenarioConversations;
class ScenarioEvent;

enum class CareerModes { UNIQUE, DAILYROUTINE, SINGLECITY };

/// A city game's own popularity for one incident type.
struct ReportPop {
    std::string id;
    int pop = 0;

    void describe(XmlRecord& xml);
};

/// A saved city game that cannot be used. The message names the file.
class DamagedSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The whole state of one city game, stored as one XML document.
class LevelData {
public:
    static constexpr float kExpertDifficulty = 4.f;

    LevelData();
    LevelData(const LevelData&) = delete;
    LevelData& operator=(const LevelData&) = delete;
    ~LevelData();

    /// The city game that the duty controller holds; null when there is none.
    static LevelData* current();
    /// As current(), for code that cannot work without one; throws std::logic_error.
    static LevelData& require();

    /// Reads and relinks a save, which it never changes. Throws DamagedSaveError.
    static std::shared_ptr<LevelData> load(const std::filesystem::path& path);
    /// Saves to the file of the current city and way of play, and remembers both as the last played.
    bool SaveXML();
    /// On failure the old file stays, the player is told and the answer is false.
    bool Save(const std::filesystem::path& path);
    std::string toXml();
    /// Rebuilds the links that the document leaves out. Throws for a type that the catalogues lack.
    void restoreRelations();
    void describe(XmlRecord& xml);

    std::shared_ptr<PoliceSquad> createPoliceSquad();
    /// A full squad that belongs to no city game, for reinforcements and support.
    std::shared_ptr<PoliceSquad> generateUnassignedRandomSquad(const std::string& type);
    /// Adds a free vehicle; takes no money.
    void buyVehicle(std::shared_ptr<PoliceVehicleType> type);
    /// Moves what the member carries to the free equipment.
    void removeEquipmentsFromMember(TeamMember& member);
    /// Adds the member, without equipment, to the free personnel unless already there.
    void returnMemberToResources(std::shared_ptr<TeamMember> member);

    void addCash(int howMuch) { cash += howMuch; }
    /// A ticket given on site.
    void addBill(int billAmount);
    /// Difficulties 3 and 4, on which overtime costs money.
    bool isHardDifficulty() const { return difficulty > 2; }
    int getSalaries() const;
    int getVehiclesMaintenance() const;
    /// Of two entries for one type, the later holds.
    void setReportPopularity(std::string repid, int popularity);

    /// The ids of the scenario events that the way of play can have.
    std::vector<std::string> getPossibleEvents() const;
    /// Chooses the coming duty's scenario event; false when there is none.
    bool loadScenarioEvent();
    /// The running event's step of the frame.
    void checkScenarioEvent();

    /// The way of play, as chosen in the menu; never saved.
    static inline bool isCareer = false;
    static inline CareerModes careerMode = CareerModes::UNIQUE;

    std::string cityId;
    std::vector<std::shared_ptr<PoliceSquad>> squads;
    std::vector<std::shared_ptr<TeamMember>> unassignedPoliceman;
    std::vector<std::shared_ptr<EquipmentInstance>> unassignedEquipent;
    std::vector<std::shared_ptr<PoliceVehicleInstance>> unassignedVehicle;
    std::vector<std::shared_ptr<InfrastructureInst>> infrastructure;
    int cash = 0;
    std::vector<std::shared_ptr<TeamMember>> recruitablePoliceman;
    std::vector<std::string> buyableEquipent;
    std::vector<std::string> buyableVehicle;
    std::vector<std::shared_ptr<InfrastructureType>> buyableInfrastructure;
    /// Of the current or last duty.
    Statistics statistics;
    Statistics globalStatistics;
    /// Never null.
    std::shared_ptr<ScenarioConversations> scenarioConversations;
    /// The event of this duty; not saved.
    std::shared_ptr<ScenarioEvent> scenarioEvent;
    std::string scenarioEventid;
    std::vector<EventLog> eventsLog;
    bool answerCalls = true;
    int baseIncome = 5000;
    int endCityAfterDuties = 0;
    /// Not saved.
    std::shared_ptr<Scenario> scenario;
    /// Absent in free games and in saves of old versions.
    std::optional<ScenarioEndConditions> endConditions;
    /// The photos that this city game has given out.
    std::vector<std::string> generatedFaces;
    /// Bounds of the game seconds between two calls, and between two random incidents.
    int callTimesMin = 30;
    int callTimesMax = 60;
    int reportTimesMin = 15;
    int reportTimesMax = 30;
    std::vector<ReportPop> reportPopularities;
    /// Types that `reportPopularities` does not name never come up. Not saved.
    bool reportsNullPopulatities = false;
    int succeedDutyInRow = 0;
    /// 1 to 4; 0 until chosen.
    float difficulty = 0.f;
    bool showRateUs = true;

private:
    static inline const Engine::LaunchReset launchReset_{isCareer, careerMode};
};

}  // namespace Tovrane

/*
 * Builds the LevelData that a city game starts from, in one of two ways. getLevelData sends a
 * campaign city to generateCity, which copies a table row, and any other to generateDefaultData,
 * which derives squads, staff, money and pace from the city level. Both form their squads through
 * generateRandomSquad and place buildings from the loaded map through makeInfrastructure. Squads
 * of named people start as random ones, whose members are then overwritten.
 */
#include "campaign/level_data_generator.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "campaign/campaign_tables.hpp"
#include "citymap/city_data.hpp"
#include "core/duty/game_manager.hpp"
#include "core/model/game_content.hpp"
#include "core/services/preferences_edit.hpp"
#include "incidents/calls/scenario_conversations.hpp"
#include "incidents/reports_generator.hpp"

namespace Tovrane {
namespace {

// The crew asked for; a vehicle with fewer seats gets fewer people.
constexpr int kStartingCrew = 2;

/// A free game gets the squad when the city level is at least `fromLevel`.
struct FreePlaySquad {
    const char* vehicle;
    // The lowest int, so that a row without a level applies to every city, even one below level 1.
    int fromLevel = std::numeric_limits<int>::min();
};

// Each row is one squad, so a repeated vehicle means a further squad. Level 1 gets six of them:
// two ve_polcar, two ve_medvan, one ve_firetruck and one ve_techtruck. Level 3 gets ten, and from
// level 5 on all sixteen are formed.
constexpr auto kFreePlaySquads = std::to_array<FreePlaySquad>({
    {"ve_polbike", 3},
    {"ve_polcar"},
    {"ve_polcar"},
    {"ve_polvan", 2},
    {"ve_polvan", 4},
    {"ve_polheli", 5},
    {"ve_medvan"},
    {"ve_medvan"},
    {"ve_medvan", 3},
    {"ve_medvan", 5},
    {"ve_medheli", 4},
    {"ve_firetruck"},
    {"ve_firetruck", 3},
    {"ve_firetruck", 4},
    {"ve_techtruck", 5},
    {"ve_techtruck"},
});

/// An officer with a name and a photo of their own.
struct Veteran {
    const char* name;
    const char* sex;
    const char* photo;
};

// The length of this list is also the crew size that createDetectiveSquad asks for.
constexpr std::array<Veteran, 2> kDetectives{
    {{"Marisol Vantreese", "W", "Photos/detective_1"}, {"Dorian Quillfeather", "M", "Photos/detective_2"}}};

// Replaces the whole appearance, so whatever is not set here falls back to the defaults of
// PersonDetails. The member stays the same object and keeps its place in the squad.
void makeVeteran(TeamMember& member, const Veteran& veteran, float drivingSkill) {
    constexpr float kExperience = 6500;

    PersonDetails look;
    look.name = veteran.name;
    look.sex = veteran.sex;
    look.photo = veteran.photo;
    look.rank = PersonDetails::kTopRank;
    *member.appearance = look;
    member.experience = kExperience;
    member.drivingSkill = drivingSkill;
}

void createBicycleSquad(LevelData& ld, const char* name) {
    constexpr float kRacingSkill = 3;

    const auto squad = LevelDataGenerator::generateRandomSquad(ld, "ve_bicycle", 1);
    TeamMember& rider = *squad->members.front();
    makeVeteran(rider, {name, "M", "Photos/cyclist"}, kRacingSkill);
    // A police crew member is made with a pistol, which the rider does not keep.
    rider.equipment1.reset();
    // Comes after makeVeteran, which may have changed the sex of the member that the squad was
    // formed with.
    squad->chooseVoice(rider);
}

// Used by free play only; a campaign city asks for its detectives through its table row. Any other
// id adds nothing.
void createNamedSquad(LevelData& ld, const std::string& cityId) {
    if (cityId == "31888577") {
        createBicycleSquad(ld, "Tobias Wrenfield");
    } else if (cityId == "842246041") {
        createBicycleSquad(ld, "Anselm Korvatin");
    } else if (cityId == "campaign_miami" || cityId == "154158458") {
        LevelDataGenerator::createDetectiveSquad(ld);
    }
}

// Every service except medical and fire ends in a Policeman. An army member is one too, told apart
// by the rifle and the hat.
std::shared_ptr<TeamMember> makeCrewMember(const std::string& service) {
    if (service == "medical") return std::make_shared<Medic>();
    if (service == "fire") return std::make_shared<Fireman>();

    const bool soldier = service == "army";
    auto officer = std::make_shared<Policeman>();
    officer->equipment1 = EquipmentInstance::make(soldier ? "e_rifle" : "e_pistol");
    officer->assignEquipmentToMember(*officer->equipment1);
    if (soldier) officer->appearance->hatNo = PersonDetails::kArmyHat;
    return officer;
}

std::vector<std::shared_ptr<TeamMember>> makePersonnel(CampaignTables::Headcount count) {
    std::vector<std::shared_ptr<TeamMember>> people;
    const int total = count.police + count.medical + count.fire;
    // The counts must not be negative: a negative total would become a huge size here and reserve
    // would throw. The people come out as police, then medics, then firemen, and no equipment is
    // handed out, unlike in makeCrewMember.
    people.reserve(static_cast<std::size_t>(total));
    for (int i = 0; i < count.police; ++i) people.push_back(std::make_shared<Policeman>());
    for (int i = 0; i < count.medical; ++i) people.push_back(std::make_shared<Medic>());
    for (int i = 0; i < count.fire; ++i) people.push_back(std::make_shared<Fireman>());
    return people;
}

/// A bigger city is busier. Beyond level 7 the bounds would cross and turn negative, so it gets no worse.
void setFreePlayPace(LevelData& ld, int level) {
    constexpr int kBusiestLevel = 7;

    // Level 1 takes no step and gives calls 155 to 180 and reports 30 to 60. Level 7 takes six and
    // gives 131 to 132 and 0 to 18. A seventh step would give 127 to 124 and a report minimum of
    // -5. Below level 1 the steps turn negative and the pace gets slower.
    const int steps = std::min(level, kBusiestLevel) - 1;
    ld.callTimesMin = 155 - 4 * steps;
    ld.callTimesMax = 180 - 8 * steps;
    ld.reportTimesMin = 30 - 5 * steps;
    ld.reportTimesMax = 60 - 7 * steps;
}

void setPace(LevelData& ld, const CampaignTables::Pace& pace) {
    ld.scenarioConversations->conversationsSpec = pace.calls;
    ld.endCityAfterDuties = pace.duties;
    ld.callTimesMin = pace.callsMin;
    ld.callTimesMax = pace.callsMax;
    ld.reportTimesMin = pace.incidentsMin;
    ld.reportTimesMax = pace.incidentsMax;
}

}  // namespace

std::shared_ptr<LevelData> LevelDataGenerator::getLevelData() {
    const bool forced = PreferencesEdit::instance && PreferencesEdit::instance->forceCareerMode;
    // The table is asked first, so generateCity cannot throw for an unknown id when called from
    // here. Being in the table is not enough: without a current scenario or the forced mode, the
    // same city is played as free play.
    if ((Preferences::currentScenario || forced) && CampaignTables::findCity(Preferences::cityID)) {
        return generateCity(Preferences::cityID);
    }
    return generateDefaultData();
}

std::shared_ptr<LevelData> LevelDataGenerator::generateDefaultData() {
    constexpr int kMostFreeStaff = 3;  // of each service

    const int level = CityData::instance->getCityLevel();
    auto ld = std::make_shared<LevelData>();
    ld->scenarioConversations->useHardcodedCalls = true;

    // These come on top of the squads from the table below and do not depend on the level.
    createNamedSquad(*ld, Preferences::cityID);
    for (const auto& [vehicle, fromLevel] : kFreePlaySquads) {
        if (level >= fromLevel) generateRandomSquad(*ld, vehicle, kStartingCrew);
    }
    makeInfrastructure(*ld);

    // A city below level 1 has no free staff and no recruits; the money follows the level all the same.
    const int hiring = std::max(level, 0);
    // Free staff stop growing at three of each service, while recruits go on with the level. Level
    // 5 gives 9 free people, 15 recruits, 15000 cash and an income of 8000.
    const int staff = std::min(hiring, kMostFreeStaff);
    ld->unassignedPoliceman = makePersonnel({staff, staff, staff});
    ld->cash = 5000 + 2000 * level;
    ld->baseIncome = 3000 + 1000 * level;
    ld->recruitablePoliceman = makePersonnel({hiring, hiring, hiring});

    ld->buyableEquipent = {"e_pistol", "e_rifle", "e_vest", "e_firstmedkit", "e_terminal", "e_techtools"};
    for (const auto& [id, vehicle] : GameContent::instance->allTypeVehicle) {
        // No soldier can be hired, so an army vehicle could never be crewed.
        if (vehicle->dlc.empty() && vehicle->type != "army") ld->buyableVehicle.push_back(id);
    }
    setFreePlayPace(*ld, level);
    return ld;
}

std::shared_ptr<LevelData> LevelDataGenerator::generateCity(const std::string& cityId) {
    const auto city = CampaignTables::findCity(cityId);
    if (!city) throw std::invalid_argument("\"" + cityId + "\" is not a city of the campaign");

    auto ld = std::make_shared<LevelData>();
    // Every mode other than the daily routine takes the story pace.
    setPace(*ld, LevelData::careerMode == CareerModes::DAILYROUTINE ? city->daily : city->story);
    if (!city->event.empty()) ld->eventsLog.push_back({city->event, 0});
    // Only the reputation goal is set; a border of 0 passes checkReputation at any reputation.
    ld->endConditions.emplace().reputationBorder = city->reputationBorder;

    // The stock is bought before the cash is set below, so the table's sum replaces whatever
    // balance the buying leaves.
    for (const auto& id : city->stockVehicles) ld->buyVehicle(GameContent::instance->getVehicleTypeById(id));
    for (const auto& id : city->stockEquipment) ld->unassignedEquipent.push_back(EquipmentInstance::make(id));
    makeInfrastructure(*ld);
    ld->unassignedPoliceman = makePersonnel(city->staff);
    ld->cash = city->cash;

    if (city->detectives) createDetectiveSquad(*ld);
    for (const auto& vehicle : city->squads) generateRandomSquad(*ld, vehicle, kStartingCrew);

    ld->buyableEquipent = city->shopEquipment;
    ld->buyableVehicle = city->shopVehicles;
    ld->recruitablePoliceman = makePersonnel(city->recruits);

    ld->reportsNullPopulatities = city->onlyListedIncidents;
    ld->reportPopularities = city->popularities;
    // Comes after the table's popularities are assigned, which would otherwise replace the zeros
    // set here.
    if (city->searchesAfterTutorial) resetSearchReportsPopularity(*ld);
    return ld;
}

std::shared_ptr<PoliceSquad> LevelDataGenerator::generateRandomSquad(LevelData& ld, const std::string& type,
                                                                     int maxMembers) {
    const auto vehicleType = GameContent::instance->getVehicleTypeById(type);
    auto squad = ld.createPoliceSquad();
    squad->assignVehicle(std::make_shared<PoliceVehicleInstance>(vehicleType));
    // The smaller of the two limits wins: a crew of 2 for a vehicle with one seat gives one
    // member. Only the first member is assigned with the flag set.
    for (int seat = 0; seat < std::min(maxMembers, vehicleType->teammembersSeats); ++seat) {
        squad->assignPoliceman(makeCrewMember(vehicleType->type), seat == 0);
    }
    return squad;
}

void LevelDataGenerator::makeInfrastructure(LevelData& ld) {
    constexpr std::array<std::pair<const char*, const char*>, 3> kBuildingOfGroup{
        {{"police", "i_station"}, {"hospital", "i_hospital"}, {"fire_station", "i_firestation"}}};

    for (const auto& [group, typeId] : kBuildingOfGroup) {
        for (const MapPoint& place : CityData::instance->places(group)) {
            auto building =
                std::make_shared<InfrastructureInst>(GameContent::instance->getInfastructureTypeById(typeId));
            // The building gets its own copy of the map point, so changing it leaves the city map
            // alone.
            building->mp = std::make_shared<MapPoint>(place);
            building->lat = place.lat;
            building->lon = place.lon;
            ld.infrastructure.push_back(std::move(building));
        }
    }
}

void LevelDataGenerator::resetSearchReportsPopularity(LevelData& ld) {
    if (Preferences::searchTutorialCompleted) return;
    // The incident types come from the running GameManager, so its report generator must exist by
    // now.
    for (const auto& [id, type] : GameManager::instance->reportGenerator->reportTypes) {
        if (type->type == "search") ld.setReportPopularity(id, 0);
    }
}

void LevelDataGenerator::createDetectiveSquad(LevelData& ld) {
    const auto squad = generateRandomSquad(ld, "ve_speedcar", kDetectives.size());
    for (std::size_t seat = 0; seat < kDetectives.size(); ++seat) {
        // The vehicle needs a seat for each detective; with fewer, at() throws.
        TeamMember& detective = *squad->members.at(seat);
        makeVeteran(detective, kDetectives[seat], 1);
        detective.fighter->marksmanship = 1;
    }
    squad->chooseVoice(*squad->members.front());
}

}  // namespace Tovrane

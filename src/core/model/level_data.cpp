/*
 * Holds the running state of a city game and the operations that move people, equipment and money
 * within it. Free resources sit in the `unassigned` lists and active ones in `squads`; running
 * costs are summed over the squads alone.
 */
#include "core/model/level_data.hpp"

#include "campaign/level_data_generator.hpp"
#include "core/duty/game_manager.hpp"
#include "core/services/preferences.hpp"
#include "incidents/calls/scenario_conversations.hpp"

#include <algorithm>

namespace Tovrane {

// City and scenario come from Preferences, which must be set before a new game is made; loading a
// save then reads `cityId` from the file.
LevelData::LevelData()
    : cityId(Preferences::cityID),
      scenarioConversations(std::make_shared<ScenarioConversations>()),
      scenario(Preferences::currentScenario) {}

LevelData::~LevelData() = default;

LevelData* LevelData::current() {
    return GameManager::instance ? GameManager::instance->levelData.get() : nullptr;
}

LevelData& LevelData::require() {
    LevelData* game = current();
    if (game == nullptr) throw std::logic_error("no city game is loaded");
    return *game;
}

std::shared_ptr<PoliceSquad> LevelData::createPoliceSquad() {
    return squads.emplace_back(std::make_shared<PoliceSquad>(*this));
}

std::shared_ptr<PoliceSquad> LevelData::generateUnassignedRandomSquad(const std::string& type) {
    constexpr int kMostMembers = 4;
    auto squad = LevelDataGenerator::generateRandomSquad(*this, type, kMostMembers);
    // A squad left in this list would be saved with the city and counted in its salaries and
    // vehicle upkeep.
    std::erase(squads, squad);
    return squad;
}

void LevelData::buyVehicle(std::shared_ptr<PoliceVehicleType> type) {
    unassignedVehicle.push_back(std::make_shared<PoliceVehicleInstance>(std::move(type)));
}

void LevelData::removeEquipmentsFromMember(TeamMember& member) {
    for (const auto& item : member.carried()) {
        member.unassingEquipmentFromPoliceman(*item);
        unassignedEquipent.push_back(item);
    }
}

void LevelData::returnMemberToResources(std::shared_ptr<TeamMember> member) {
    removeEquipmentsFromMember(*member);
    // Compares pointers, so the same member is not listed twice. The equipment has been taken off
    // by then in either case.
    if (std::ranges::count(unassignedPoliceman, member) == 0)
        unassignedPoliceman.push_back(std::move(member));
}

// A ticket of 100 raises cash by 100, the number of tickets by 1 and their total value by 100.
void LevelData::addBill(int billAmount) {
    cash += billAmount;
    ++statistics.ticketsGivenTotal;
    statistics.ticketsGivenTotalValue += billAmount;
}

// Members in `unassignedPoliceman` are not counted, so they cost nothing here.
int LevelData::getSalaries() const {
    int sum = 0;
    for (const auto& squad : squads) {
        for (const auto& member : squad->members) sum += member->getSalary();
    }
    return sum;
}

int LevelData::getVehiclesMaintenance() const {
    int sum = 0;
    for (const auto& squad : squads) {
        for (const auto& vehicle : squad->vehicles) sum += vehicle->getMaintenance();
    }
    return sum;
}

void LevelData::setReportPopularity(std::string repid, int popularity) {
    reportPopularities.push_back({std::move(repid), popularity});
}

}  // namespace Tovrane

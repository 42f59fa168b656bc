/*
 * Keeps a squad's vehicles and members together and works out from them what the squad can do. The
 * squad shares ownership of both, while each of them points back through a raw assignedTo, which
 * is set on joining and cleared by the destructor. Speed, places for the injured and search factor
 * follow the first vehicle's type, so they throw while the squad has none.
 */
#include "core/model/police_squad.hpp"

#include "core/duty/game_manager.hpp"
#include "core/model/level_data.hpp"
#include "core/model/xml_record.hpp"
#include "engine/random.hpp"
#include "field/scene/member_behavior.hpp"
#include "incidents/events/scenario_event.hpp"

#include <algorithm>

namespace Tovrane {
namespace {

/// The share of a vehicle's speed that even the worst driver gets out of it.
constexpr float kBaseDriving = 0.25f;

// In passing, a flying searcher still gets 5.5 * 0.7 = 3.85 and a ground one 1.5 * 0.7 = 1.05,
// both above the neutral 1.
constexpr float kAirSearchFactor = 5.5f;
constexpr float kGroundSearchFactor = 1.5f;
constexpr float kPassingSearchShare = 0.7f;

std::string drawMansVoice() {
    return "voice" + std::to_string(Engine::random().between(1, 2));
}

}  // namespace

const PoliceVehicleType& Squad::vehicleType() const {
    if (vehicles.empty()) throw std::logic_error("squad " + std::to_string(squadNo) + " has no vehicle");
    return *vehicles.front()->ofType;
}

PoliceSquad::PoliceSquad(const LevelData& ld) : voiceId_(drawMansVoice()) {
    squadNo = 1;
    // One pass finds the lowest gap only if the list is in ascending order: 1, 2, 4 gives 3.
    for (const auto& other : ld.squads) {
        if (other->squadNo == squadNo) ++squadNo;
    }
}

PoliceSquad::~PoliceSquad() {
    const auto release = [this](const auto& items) {
        for (const auto& item : items) {
            // An item that has since joined another squad keeps its new pointer.
            if (item->assignedTo == this) item->assignedTo = nullptr;
        }
    };
    release(vehicles);
    release(members);
}

bool PoliceSquad::assignVehicle(std::shared_ptr<PoliceVehicleInstance> vehicle) {
    // The first vehicle is taken unchecked and sets the type for the rest. A refused vehicle is
    // left unchanged.
    if (!vehicles.empty() &&
        (vehicle->ofTypeId != vehicleType().id || std::ssize(vehicles) >= vehicleType().maxInTeam))
        return false;
    vehicle->assignedTo = this;
    vehicles.push_back(std::move(vehicle));
    return true;
}

void PoliceSquad::assignPoliceman(std::shared_ptr<TeamMember> policeman, bool isDriver) {
    policeman->assignedTo = this;
    // isDriver affects only the voice; the member still goes to the end of the list, so a driver
    // has to be added first to stand first.
    if (isDriver) chooseVoice(*policeman);
    members.push_back(std::move(policeman));
}

void PoliceSquad::chooseVoice(const TeamMember& driver) {
    voiceId_ = driver.appearance->sex == "W" ? "voice3" : drawMansVoice();
}

void PoliceSquad::unassignVehicle(const PoliceVehicleInstance& vehicle) {
    // Compares addresses, as two vehicles may share a type. assignedTo is left for the caller to
    // clear.
    std::erase_if(vehicles, [&](const auto& own) { return own.get() == &vehicle; });
}

void PoliceSquad::unassignPoliceman(const TeamMember& policeman) {
    std::erase_if(members, [&](const auto& own) { return own.get() == &policeman; });
}

float PoliceSquad::getMaxSpeed() const {
    float bestDriving = 0.f;
    for (const auto& member : members) bestDriving = std::max(bestDriving, member->drivingSkill);

    // The best driver counts, whoever it is: skill 0.5 and maxSpeed 100 give 75, and an empty crew
    // gets 25.
    const float speed = (bestDriving + kBaseDriving) * vehicleType().maxSpeed;
    const bool inSnow =
        ScenarioEvent::isBlizzard() && GameManager::instance && GameManager::instance->deploymentMode;
    return inSnow ? speed * vehicleType().speedModif : speed;
}

int PoliceSquad::getMaxPolicemen() const {
    int seats = 0;
    for (const auto& vehicle : vehicles) seats += vehicle->ofType->teammembersSeats;
    return seats;
}

int PoliceSquad::getMaxCriminals() const {
    int seats = 0;
    for (const auto& vehicle : vehicles) seats += vehicle->ofType->criminalsSeats;
    return seats;
}

int PoliceSquad::getMaxInjuried() const {
    return vehicleType().placesInjuried;
}

bool PoliceSquad::canWork() const {
    // False for an empty crew; health of exactly kInjuredBelow still counts as fit.
    return std::ranges::any_of(
        members, [](const auto& member) { return member->getHealthPoints() >= Fighter::kInjuredBelow; });
}

bool PoliceSquad::isFighting() const {
    return std::ranges::any_of(members, [](const auto& member) {
        return member->getBehavior()->state == MemberBehavior::MemberState::FIGHTING;
    });
}

float PoliceSquad::getVehBuff(bool patrolling) const {
    if (vehicleType().bonus.find("SEARCH") == std::string::npos) return 1.f;
    const float factor = vehicleType().flies() ? kAirSearchFactor : kGroundSearchFactor;
    return patrolling ? factor : factor * kPassingSearchShare;
}

void PoliceSquad::describe(XmlRecord& xml) {
    xml.field("squadNo", squadNo);
    xml.fieldIfSet("code", code);
    xml.list("vehicles", "PoliceVehicleInstance", vehicles);
    xml.list("members", "TeamMember", members);
    if (auto place = xml.child("assignedToPlace")) {
        place->field("x", assignedToPlace.x);
        place->field("y", assignedToPlace.y);
    }
}

}  // namespace Tovrane

#pragma once

#include "core/model/police_vehicle.hpp"
#include "core/model/team_member.hpp"
#include "engine/ref.hpp"
#include "engine/vec2.hpp"

#include <vector>

namespace Tovrane {

class LevelData;
class PoliceBase;

/// A vehicle with its crew.
class Squad {
public:
    /// The first vehicle's type, which decides service, speed, seats and icon. Throws without a vehicle.
    const PoliceVehicleType& vehicleType() const;
    const std::string& service() const { return vehicleType().type; }

    /// The unit on the map while a duty runs.
    Engine::Ref<PoliceBase> uiElement;
    /// From 1, in the order of the squad list.
    int squadNo = 0;
    /// The name that the player gave it; empty until then.
    std::string code;
    std::vector<std::shared_ptr<PoliceVehicleInstance>> vehicles;
    /// The first one drives.
    std::vector<std::shared_ptr<TeamMember>> members;
    /// The starting place: x is the longitude, y the latitude; (0, 0) means none.
    Engine::Vec2 assignedToPlace;

protected:
    Squad() = default;
    ~Squad() = default;
};

/// A squad of any service. Always held by shared_ptr.
class PoliceSquad final : public Squad, public std::enable_shared_from_this<PoliceSquad> {
public:
    PoliceSquad() = default;
    /// Takes the next free number of `ld`; the caller adds it there.
    explicit PoliceSquad(const LevelData& ld);
    PoliceSquad(const PoliceSquad&) = delete;
    PoliceSquad& operator=(const PoliceSquad&) = delete;
    ~PoliceSquad();

    /// A further vehicle is taken only if it is of the same type and the type allows one more.
    bool assignVehicle(std::shared_ptr<PoliceVehicleInstance> vehicle);
    void assignPoliceman(std::shared_ptr<TeamMember> policeman, bool isDriver);
    void unassignVehicle(const PoliceVehicleInstance& vehicle);
    void unassignPoliceman(const TeamMember& policeman);

    /// The folder of the squad's radio lines.
    const std::string& getVoiceId() const { return voiceId_; }
    /// Picks a radio voice that suits the driver.
    void chooseVoice(const TeamMember& driver);
    float getMaxSpeed() const;
    int getMaxPolicemen() const;
    int getMaxCriminals() const;
    int getMaxInjuried() const;
    bool canWork() const;
    bool isFighting() const;
    /// The vehicle's factor in a sector search.
    float getVehBuff(bool patrolling) const;

    void describe(XmlRecord& xml);

    /// Called during the duty, as reinforcement or support.
    bool reinforcements = false;

private:
    std::string voiceId_;
};

}  // namespace Tovrane

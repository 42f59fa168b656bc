#pragma once

#include "core/model/color.hpp"
#include "core/model/game_logic_object.hpp"

#include <memory>

namespace Tovrane {

class PoliceSquad;
class XmlRecord;

/// A row of the vehicle table, of any service.
class PoliceVehicleType : public GameLogicObject, public std::enable_shared_from_this<PoliceVehicleType> {
public:
    void buyThisType() override;
    std::string getName() const override { return name; }
    std::string getTooltip() const override;
    std::string getSprite() const override { return iconSprite; }

    const std::string& getBuff() const { return bonus; }
    Color getColor() const { return color; }
    bool flies() const { return terrain == "air"; }

    std::string id;
    std::string name;
    std::string description;
    std::string icon;
    /// The service: "police", "medical", "fire" or "army".
    std::string type;
    std::string iconSprite;
    float visibility = 0.f;
    /// The chance that a hit on a crew member misses.
    float armour = 0.f;
    /// Fifty times the world units per game second.
    float maxSpeed = 0.f;
    float acceleration = 0.f;
    int maxInTeam = 0;
    std::string terrain;
    int teammembersSeats = 0;
    int criminalsSeats = 0;
    int placesInjuried = 0;
    bool patrols = false;
    /// The task codes that its crew does faster.
    std::string bonus;
    /// The table leaves it as it is made.
    Color color;
    /// The content pack it comes with; empty for the base game.
    std::string dlc;
    /// Speed factor in snow; 0 means it stays at home.
    float speedModif = 0.f;
    /// The price of calling one as reinforcement. For the army: the change of reputation.
    int upkeep = 0;
};

class PoliceVehicleInstance : public GameLogicObject {
public:
    PoliceVehicleInstance() = default;
    explicit PoliceVehicleInstance(std::shared_ptr<PoliceVehicleType> type);

    std::string getName() const override { return ofType->name; }
    std::string getTooltip() const override;
    std::string getSprite() const override { return ofType->iconSprite; }
    bool canSell() const override { return true; }

    /// Leaves its squad, which may have been its last owner.
    void unassignThis();
    /// Per duty.
    int getMaintenance() const;

    void describe(XmlRecord& xml);

    /// Not saved; LevelData::restoreRelations sets it again.
    std::shared_ptr<PoliceVehicleType> ofType;
    PoliceSquad* assignedTo = nullptr;
};

}  // namespace Tovrane

#pragma once

#include "core/model/game_logic_object.hpp"

#include <memory>

namespace Tovrane {

class PoliceSquad;
class TeamMember;
class XmlRecord;

class EquipmentType : public GameLogicObject, public std::enable_shared_from_this<EquipmentType> {
public:
    EquipmentType() = default;
    EquipmentType(std::string typeId, std::string service, int cost, std::string taskCode, int hitDamage,
                  float secondsPerShot);

    void buyThisType() override;
    std::string getName() const override { return name; }
    std::string getTooltip() const override;
    std::string getSprite() const override { return icon; }

    std::string id;
    std::string name;
    std::string description;
    /// The service that may carry it; empty for all.
    std::string type;
    std::string icon;
    /// Per hit; above 0 makes it a weapon.
    int damage = 0;
    /// Seconds per shot.
    float fireSpeed = 0.f;
    /// Helps with every task code that contains this text.
    std::string bonus = "none";
};

class EquipmentInstance : public GameLogicObject {
public:
    EquipmentInstance() = default;
    explicit EquipmentInstance(std::shared_ptr<EquipmentType> type);

    /// A new item of the catalogue's type; throws for an unknown id.
    static std::shared_ptr<EquipmentInstance> make(const std::string& typeId);

    std::string getName() const override { return ofType->name; }
    std::string getTooltip() const override;
    std::string getSprite() const override { return ofType->icon; }
    bool canSell() const override { return true; }

    /// The wearer, if any, drops the item.
    void unassignEquipPol();
    float getTimeToShoot() const { return ofType->fireSpeed; }
    int getDamage() const { return ofType->damage; }
    bool isWeapon() const { return ofType && ofType->damage > 0; }

    void describe(XmlRecord& xml);

    /// Not saved; LevelData::restoreRelations sets it again.
    std::shared_ptr<EquipmentType> ofType;
    TeamMember* assignedToPoliceman = nullptr;
    /// Not saved.
    PoliceSquad* assignedTo = nullptr;
    bool isOnEquipSlot = false;
};

}  // namespace Tovrane

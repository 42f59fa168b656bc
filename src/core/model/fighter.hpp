#pragma once

#include "core/model/fightable.hpp"

#include <memory>

namespace Tovrane {

class XmlRecord;

/// Health and aim of one person, and the arithmetic of shots and hits.
class Fighter : public std::enable_shared_from_this<Fighter> {
public:
    static constexpr float kFullHealth = 100.f;
    static constexpr float kInjuredBelow = 50.f;

    explicit Fighter(Fightable* parent = nullptr) : fighter(parent) {}

    bool hasVest() const;
    const EquipmentInstance* getWeapon() const;
    /// Tells the owner of every change that leaves it injured or dead; owners ignore repeats.
    void changeHPBy(float value);
    void takeDamage(Fightable* shooter, const EquipmentInstance* weapon);
    void shootAt(Fightable& target);

    void describe(XmlRecord& xml);

    /// The owner.
    Fightable* fighter;
    float healthPoints = kFullHealth;
    /// Game seconds.
    float timeToShoot = 3.f;
    float marksmanship = 0.f;
    /// Set while the on-site view shows this person.
    OnSiteElementUI* fightIcon = nullptr;

private:
    bool checkOwner() const;
};

}  // namespace Tovrane

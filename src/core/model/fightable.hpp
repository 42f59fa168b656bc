#pragma once

namespace Tovrane {

class EquipmentInstance;
class OnSiteElementUI;

/// Anyone who can fight or be hurt on site. The arithmetic is Fighter's; this decides what it means.
class Fightable {
public:
    virtual ~Fightable() = default;

    /// `weapon` is null for bare hands.
    virtual void takeDamage(Fightable* shooter, const EquipmentInstance* weapon) = 0;
    virtual void shootAt(Fightable& target) = 0;
    virtual float getHealthPoints() const = 0;
    virtual void notifyInjuried() = 0;
    virtual void notifyDead() = 0;
    virtual void notifyIsShotAtBy(Fightable* shooter) = 0;
    virtual bool hasVest() const = 0;
    virtual const EquipmentInstance* getWeapon() const = 0;
    virtual OnSiteElementUI* getOnSiteElement() const = 0;
    virtual float getMarksmanship() const = 0;
};

}  // namespace Tovrane

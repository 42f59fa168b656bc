#pragma once

#include "core/model/equipment.hpp"
#include "core/model/fighter.hpp"
#include "core/model/on_site_element.hpp"
#include "core/model/person_details.hpp"

#include <string_view>
#include <vector>

namespace Tovrane {

class MemberBehavior;
class PoliceSquad;

/// One person of the player's personnel. Always held by shared_ptr, as a Policeman, Medic or Fireman.
class TeamMember : public GameLogicObject,
                   public Fightable,
                   public IOnSiteElement,
                   public std::enable_shared_from_this<TeamMember> {
public:
    /// Health points that a free member recovers per duty.
    static constexpr int hpRecoveryPerDuty = 10;

    TeamMember(const TeamMember&) = delete;
    TeamMember& operator=(const TeamMember&) = delete;
    ~TeamMember() override;

    /// Hires this recruit.
    void buyThisType() override;
    std::string getName() const override { return appearance->name; }
    std::string getTooltip() const override;
    bool canSell() const override { return true; }

    /// Per duty, at the current difficulty.
    int getSalary() const;
    bool hasEquipment(std::string_view id) const;
    bool hasFireSuit() const;
    float getFireResistance() const;
    /// What equipment and skills add to the efficiency at a task code.
    float getBuffFor(std::string_view code) const;
    void addExperience(float points);

    /// Leaves the squad, which may have been the member's last owner.
    void unassignThis();
    /// Leaves the squad for the free personnel and hands the equipment in.
    void moveToInjured();
    /// Sets only the wearer link; the caller fills the slot.
    void assignEquipmentToMember(EquipmentInstance& equip);
    void unassingEquipmentFromPoliceman(EquipmentInstance& equip);
    /// The filled slots, in order.
    std::vector<std::shared_ptr<EquipmentInstance>> carried() const;

    /// Goes down on site: leaves the squad and stays on the scene as an injured person.
    void makeInjuried();
    MemberBehavior* getBehavior() const { return behavior_.get(); }

    void takeDamage(Fightable* shooter, const EquipmentInstance* weapon) override;
    void shootAt(Fightable& target) override;
    float getHealthPoints() const override { return fighter->healthPoints; }
    void notifyInjuried() override { makeInjuried(); }
    void notifyDead() override { makeInjuried(); }
    void notifyIsShotAtBy(Fightable* shooter) override;
    bool hasVest() const override;
    const EquipmentInstance* getWeapon() const override;
    OnSiteElementUI* getOnSiteElement() const override { return fighter->fightIcon; }
    float getMarksmanship() const override;

    std::string getText() const override;
    OnSiteElementUI* getRelatedElem() const override;
    OnSiteElementUI* getFightingElem() const override;
    void tryToResolve(EventElement& element) override;

    /// A new member of the kind that the element names.
    static std::shared_ptr<TeamMember> construct(XmlRecord& xml);
    void describe(XmlRecord& xml);

    std::shared_ptr<EquipmentInstance> equipment1;
    std::shared_ptr<EquipmentInstance> equipment2;
    /// Null while free.
    PoliceSquad* assignedTo = nullptr;
    float experience = 0.f;
    float drivingSkill = 0.f;
    /// Before rank and difficulty.
    int salary = 200;
    std::shared_ptr<PersonDetails> appearance;
    /// Shared with the injured person that the member may become.
    std::shared_ptr<Fighter> fighter;
    /// The service: "police", "medical" or "fire".
    std::string type;
    float firstaid = 0.f;
    float skill = 0.f;

protected:
    explicit TeamMember(std::string service);

    static float drawSkill();
    void drawRankAndLook(int hatNo);

private:
    virtual const char* kindName() const = 0;
    std::string performanceLines() const;

    std::unique_ptr<MemberBehavior> behavior_;
};

class Policeman final : public TeamMember {
public:
    Policeman();

private:
    const char* kindName() const override { return "Policeman"; }
};

class Medic final : public TeamMember {
public:
    Medic();

private:
    const char* kindName() const override { return "Medic"; }
};

class Fireman final : public TeamMember {
public:
    Fireman();

private:
    const char* kindName() const override { return "Fireman"; }
};

}  // namespace Tovrane

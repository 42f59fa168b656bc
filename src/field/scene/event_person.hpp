#pragma once

#include "core/model/fightable.hpp"
#include "field/scene/event_element.hpp"

namespace Tovrane {

class EquipmentInstance;
class Fighter;
struct PersonDetails;

/// An element that has hit points and a face, and can be hurt and killed.
class EventPerson : public EventElement, public Fightable {
public:
    /// Without an `appearance` the person gets an empty one.
    explicit EventPerson(EventScene* scene, std::shared_ptr<PersonDetails> appearance = nullptr);

    std::string getName() const override;

    void takeDamage(Fightable* shooter, const EquipmentInstance* weapon) override;
    void shootAt(Fightable& target) override;
    float getHealthPoints() const override;
    /// A bleeding casualty takes the person's place.
    void notifyInjuried() override;
    void notifyDead() override { die(); }
    void notifyIsShotAtBy(Fightable* /*shooter*/) override {}
    bool hasVest() const override { return false; }
    const EquipmentInstance* getWeapon() const override { return weapon.get(); }
    OnSiteElementUI* getOnSiteElement() const override;
    float getMarksmanship() const override;

    virtual std::string getPersonTypeCode() const { return personTypeCode; }
    std::string getTypeSprite() const;
    void setHealthPoints(float hp);
    /// Throws for an id that the equipment catalogue lacks.
    void setWeapon(const std::string& equipmentId);
    /// A body takes the person's place. Nothing happens to somebody who has left the scene or is dead.
    virtual void die();

    /// An injured team member shares it with the member.
    std::shared_ptr<Fighter> fighter;
    std::shared_ptr<EquipmentInstance> weapon;
    std::shared_ptr<PersonDetails> appearance;
    /// Which mark the portrait carries: "Suspect", "Injured", "Dead" or none.
    std::string personTypeCode;
    /// The team member that this casualty or body was, if any.
    std::shared_ptr<Fightable> whatWasIt;

protected:
    /// The incident is worth that much less, whether it is resolved or ignored.
    void lowerOpinion(float points) const;
};

}  // namespace Tovrane

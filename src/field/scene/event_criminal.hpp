#pragma once

#include "field/scene/event_person.hpp"

namespace Tovrane {

/// A suspect, to be checked, fined or arrested. Witnesses and passers-by are suspects by another name.
class EventCriminal : public EventPerson {
public:
    enum class CRIMINAL_TYPE { PRISON, BILL, NONE };
    enum class CRIMINAL_STATES { FIGHTING, FREE, HIDDEN, RESOLVING, INCHAINS, RESOLVED };

    explicit EventCriminal(EventScene* scene);

    void iterate(float virtualTime) override;
    void startResolveBy(TeamMember& member) override;
    bool resolve(MemberBehavior& member) override;
    bool isResolved() const override { return timeToResolve <= 0; }
    std::string getCode() const override;
    std::string getTooltipDesc() const override;
    OnSiteElementUI* getFightingElem() const override;
    void takeDamage(Fightable* shooter, const EquipmentInstance* weapon) override;
    void notifyIsShotAtBy(Fightable* shooter) override;

    /// Another suspect has started a fight; this one may join it.
    void notifyFightStarts();
    void setState(CRIMINAL_STATES newState);
    /// The readier a suspect is to fight, the sooner comes the first decision.
    void setFightRisk(float risk);
    /// A team member on site, drawn at random; none when nobody is there.
    std::shared_ptr<TeamMember> getTarget() const;
    /// By how much the officers on site lower the chance of a fight.
    float PolToCrimRatioModif() const;

    std::weak_ptr<TeamMember> target;
    /// Game seconds to the next decision to fight or to give up.
    float timeToThink = 0;
    /// 0 to 1.
    float fightRisk = 0;
    int bill = 0;
    CRIMINAL_TYPE resolveType = CRIMINAL_TYPE::NONE;
    CRIMINAL_STATES state = CRIMINAL_STATES::FREE;
    /// Subdued: gives up at the next decision.
    bool giveUp = false;

protected:
    EventCriminal(EventScene* scene, std::shared_ptr<PersonDetails> appearance);

private:
    bool isCalm() const { return state == CRIMINAL_STATES::FREE || state == CRIMINAL_STATES::RESOLVING; }
    void considerFighting();
    void considerGivingUp();
    void shootOrEscape();
    void escape();
    void arrest(MemberBehavior& member);
    void awaitTransportAtSearchedIncidents();
};

/// An arrested suspect for whom the arresting unit had no seat.
class EventCriminalInChains final : public EventCriminal {
public:
    EventCriminalInChains(const EventCriminal& suspect, EventScene* scene);

    bool resolve(MemberBehavior& member) override;
    bool isResolved() const override { return taken; }

    bool taken = false;
};

}  // namespace Tovrane

#pragma once

namespace Tovrane {

class EventElement;
class PoliceSquad;
class TeamMember;

/// The entry of a person or a job in the incident window's on-site tab, as the rules see it. The tab owns
/// its entries and clears the links to one (`Fighter::fightIcon`, `EventElement::iconObject`) when it goes.
class OnSiteElementUI {
public:
    virtual ~OnSiteElementUI() = default;

    virtual void showDamage(float damageSize) = 0;
    virtual void showVest() = 0;
    virtual void fire() = 0;
    /// Links the entry to the one it fights or works with.
    virtual void drawLine() = 0;
};

/// What a scene tells the on-site tab of its incident's window.
class IOnSitePanel {
public:
    virtual ~IOnSitePanel() = default;

    virtual void addElement(EventElement& element) = 0;
    virtual void removeElement(EventElement& element) = 0;
    virtual void addSquad(PoliceSquad& squad) = 0;
    /// Drops the squad's vehicle; its members leave one by one.
    virtual void removeSquad(PoliceSquad& squad) = 0;
    virtual void removePoliceman(TeamMember& member) = 0;
};

}  // namespace Tovrane

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "field/scene/on_site_view.hpp"

namespace Tovrane {

class IOnSiteElement;
class OnSiteDetailsPanel;
class ReportInstance;

/// One entry of the on-site tab: a vehicle, a team member or an element of the scene, whichever link is set.
class OnSiteEntry final : public OnSiteElementUI {
public:
    OnSiteEntry(OnSiteDetailsPanel& panel, int key) : key(key), panel_(panel) {}
    OnSiteEntry(const OnSiteEntry&) = delete;
    OnSiteEntry& operator=(const OnSiteEntry&) = delete;
    /// Clears the links that the member or the element has to it.
    ~OnSiteEntry() override;

    void showDamage(float /*damageSize*/) override { ++hits; }
    void showVest() override { ++hitsOnVest; }
    void fire() override { ++shots; }
    void drawLine() override;

    /// None for a vehicle.
    const IOnSiteElement* shown() const;

    /// No two entries of any tab share one.
    const int key;
    std::shared_ptr<PoliceSquad> squad;
    std::shared_ptr<TeamMember> member;
    std::shared_ptr<EventElement> element;
    /// The layers of a person's portrait.
    std::vector<std::string> portrait;
    /// Part of a scenario event's backdrop, such as a crowd: it is not marked as a suspect or a casualty.
    bool unmarked = false;
    /// The most work that the element has been seen to need, against which its progress is shown.
    float fullWork = 0;
    /// The view plays a pulse whenever one of these goes up.
    int hits = 0;
    int hitsOnVest = 0;
    int shots = 0;

private:
    OnSiteDetailsPanel& panel_;
};

/// The on-site tab of one incident: the crews in one column, the scene's elements in the other. The player
/// picks a member and then an element to send the one to the other.
class OnSiteDetailsPanel final : public IOnSitePanel {
public:
    using Column = std::vector<std::unique_ptr<OnSiteEntry>>;

    /// The line between a member and what the member works on or fights, by the keys of their entries.
    struct Link {
        bool operator==(const Link&) const = default;

        int member = 0;
        int element = 0;
        bool fighting = false;
    };

    /// Starts with whatever is at the incident now; the scene reports every later change.
    explicit OnSiteDetailsPanel(const ReportInstance& report);

    void addElement(EventElement& element) override;
    void removeElement(EventElement& element) override;
    void addSquad(PoliceSquad& squad) override;
    void removeSquad(PoliceSquad& squad) override;
    void removePoliceman(TeamMember& member) override;

    /// Picks a member, or sends the picked member to an element.
    void click(int key);
    /// Draws the line from this entry, if it has anything to link to.
    void drawLineFrom(int key);
    void hideLine() { lineSource_.reset(); }

    const Column& crew() const { return crew_; }
    const Column& elements() const { return elements_; }
    /// None once the picked member has left or gone down.
    const TeamMember* selectedTeamMember() const;
    std::optional<Link> link() const;

private:
    OnSiteEntry& newEntry(Column& column);
    OnSiteEntry* find(std::optional<int> key) const;
    std::optional<Link> linkFrom(std::optional<int> key) const;

    Column crew_;
    Column elements_;
    std::optional<int> selected_;
    std::optional<int> lineSource_;
};

}  // namespace Tovrane

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ref.hpp"
#include "field/scene/element_map.hpp"
#include "field/scene/event_element.hpp"

namespace Tovrane {

class EventCriminal;
class FireJob;
class IOnSitePanel;
class PoliceSquad;
class ReportBase;
class ReportInstance;

/// What there is to do at an incident and who is there to do it. Always held by a `shared_ptr`.
class EventScene : public std::enable_shared_from_this<EventScene> {
public:
    /// The id of the search job in the scene of a search marker.
    static constexpr const char* kSearchId = "SEARCH";

    /// An id that is taken is logged, and the scene stays as it was.
    void addElement(const std::string& id, const std::shared_ptr<EventElement>& element);
    void removeElement(EventElement& element);
    /// None for an unknown id.
    std::shared_ptr<EventElement> getElement(const std::string& id) const { return elements.find(id); }
    /// False once the element has left or been replaced.
    bool holds(const EventElement& element) const { return elements.holds(element); }
    /// A copy in the scene's order, safe to walk while elements come and go.
    std::vector<std::shared_ptr<EventElement>> getElements() const { return elements.values(); }
    /// In order of arrival.
    const std::vector<std::shared_ptr<PoliceSquad>>& getSquads() const { return squadsOnSite; }
    std::vector<std::shared_ptr<TeamMember>> getMembers() const;
    bool isOnSite(const TeamMember& member) const;
    /// The visible half of a search, as opposed to the incident that is searched for.
    bool isSearchMarker() const;
    /// The active suspects, without those who are in chains.
    std::vector<std::shared_ptr<EventCriminal>> getCriminals() const;
    std::vector<std::shared_ptr<EventCriminal>> getFightingCriminals() const;
    /// The active fires and technical jobs.
    std::vector<std::shared_ptr<FireJob>> getFirejobs() const;
    /// The on-site tab of the incident's window, once both exist.
    IOnSitePanel* onSitePanel() const;

    /// How many active, unresolved elements are of the kind or of one derived from it.
    template <class Kind>
    int countType() const {
        int count = 0;
        for (const auto& element : getElements()) {
            if (element->isActive && dynamic_cast<const Kind*>(element.get()) && !element->isResolved()) {
                ++count;
            }
        }
        return count;
    }

    /// One frame of `virtualTime` game seconds: first the elements, then the members on site.
    void iterate(float virtualTime);

    void addSquad(const std::shared_ptr<PoliceSquad>& squad);
    void removeSquad(const std::shared_ptr<PoliceSquad>& squad);
    /// Every squad leaves.
    void removeAll();

    /// When nothing is left to do, sends the member's unit on its way and resolves the incident.
    void checkResolved(TeamMember& member);
    bool isResolved() const;
    void resolve();

    void executeBombEffect();
    void notifyFightStartsBy(EventCriminal& suspect);

    ElementMap elements;
    /// In order of arrival.
    std::vector<std::shared_ptr<PoliceSquad>> squadsOnSite;
    /// Empty while the incident has no marker.
    Ref<ReportBase> reportBase;
    /// The scene's owner.
    ReportInstance* reportInstance = nullptr;
    /// From a suspect's first shot until a fighting member finds nobody left to shoot at.
    bool fightOnGoing = false;
    bool resolved = false;
    bool criminalsEscaped = false;

private:
    void extendReactionTime();
    void resolveMarker();
    void hurtSquadsByBomb();
    static void joinFight(PoliceSquad& squad, EventCriminal* suspect);
    void blinkWindow() const;
};

}  // namespace Tovrane

#pragma once

#include "core/duty/base_living_thing.hpp"
#include "engine/trigger.hpp"
#include "field/units/movement/ground_follower.hpp"
#include "field/units/visual_utils.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tovrane {

class IOnSitePanel;
class PoliceBase;
class PoliceSquad;
class ReportInstance;
class SearchArea;

/// How a marker looks. The map plays an animation whenever one of the counters goes up.
struct ReportVisual {
    /// Draws the eye to the marker.
    void blink() { ++blinks; }
    /// A unit has been ordered there.
    void blinkOnSet() { ++orderBlinks; }

    std::string icon;
    int blinks = 0;
    int orderBlinks = 0;
};

struct ReportBehaviourComponent {
    enum class State { OFF, ONRUN, RESOLVING };

    /// A unit has arrived.
    void startResolving() { state = State::RESOLVING; }
    /// Units chase a fleeing marker instead of driving to where it stands.
    bool isOnRun() const { return state == State::ONRUN; }

    State state = State::OFF;
};

/// An incident's marker on the map. It may flee along the roads, and may carry the sectors of a search.
class ReportBase : public BaseLivingThing {
public:
    static constexpr const char* kTemplate = "ReportBase";
    /// A unit within this many world units has reached the marker.
    static constexpr float kContactRadius = 1.f;
    static constexpr float MAX_DOUBLE_CLICK_TIME = 0.5f;  // real seconds

    BaseFollower* Follower() override { return &follower; }

    /// A marker that has left the map still exists until the end of that frame.
    static bool isOnMap(const ReportBase* marker) { return marker && !marker->isDoomed(); }

    /// Flees at once, if the type's chance has it so.
    void startBehaviour();
    /// Flees towards the farthest corner of the city; on reaching it the incident is lost.
    void startMove();
    void resolvedBy(Ref<PoliceBase> who);

    void addAssigned(Ref<PoliceBase> policeBase);
    const std::vector<std::shared_ptr<PoliceSquad>>& getTeamsOnSite() const;
    /// The pins of the units on site are stacked above the marker. Called after the scene's list has changed.
    void addResolvingPatrolUI(PoliceBase& who);
    void removeResolvingPatrolUI(PoliceBase& who);
    /// None until the incident's window has shown its on-site tab.
    IOnSitePanel* OnSiteWindow() const;

    /// One click opens the incident after a moment; two send the selected unit there instead.
    void click();
    void showPanel();
    void showAndFollow();
    void setVisual(VISUAL_TYPES visualType);

    /// Jumps there; a flight goes on from the new place.
    void moveTo(Vec2 place);
    /// The nearest road node.
    static Vec2 getNearestPath(Vec2 position);
    /// No marker stands in the same whole-number cell of the world.
    static bool canSpawnAt(Vec2 destPosition);
    /// Moves to a free road node, straying up to `radius` world units at each try.
    void setNearestPossiblePosition(Vec2 position, int radius);

    /// Lays out the sectors around the marker; those without a road stay inactive.
    void spawnSearchArea();
    void removeSearchArea();

    std::shared_ptr<ReportInstance> reportInstance;
    ReportBehaviourComponent behaviour;
    ReportVisual visual;
    MarkerPin pinTag;
    GroundFollower follower{*this};
    /// Where it flees to; 0 until chosen.
    double destLon = 0;
    double destLat = 0;
    /// Sent here and not arrived yet.
    std::vector<Ref<PoliceBase>> assignedTeams;
    /// The half of a search that is still to be found: it has no pin, and patrols do not notice it.
    bool hided = false;
    /// Row by row from the north-west; empty unless this is the visible half of a search.
    std::vector<Ref<SearchArea>> searchCells;
    /// The sectors are drawn.
    bool searchHighlighted = true;

private:
    void randomizeDestination();
    void failReportByEscape();
    void stackUnitPins();
    Routine openAfterAMoment();

    Engine::Trigger contact_{*this, kContactRadius};
    std::optional<double> previousClickTime_;
    Engine::RoutineHandle opening_;
};

}  // namespace Tovrane

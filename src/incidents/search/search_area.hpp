#pragma once

#include "engine/ref.hpp"
#include "engine/scene_object.hpp"
#include "engine/trigger.hpp"

namespace Tovrane {

class PoliceBase;
class ReportBase;

/// One square sector of a search, centred on its position. It is active until it has been searched.
class SearchArea : public Engine::SceneObject {
public:
    static constexpr const char* kTemplate = "SearchArea";
    static constexpr float kSide = 10.f;  // world units

    /// Makes this a sector of the marker's search, `offset` away from it. Without a road it stays inactive.
    void layOut(ReportBase& marker, Vec2 offset);

    /// One frame of a unit's search, for as long as it is inside.
    void startSearchingArea(PoliceBase& unit, bool patrolling);
    /// The player has clicked the map at `point`: the active sector there notes whether the lesson on
    /// searching was waiting for a sector with a unit selected.
    static void clickedAt(Vec2 point);
    void clicked();

    /// Game seconds at a search factor of 1.
    float remainedSearchTime = 0;
    bool containsReport = false;
    /// A unit is searching it; the unit clears this when it leaves.
    bool animating = false;
    /// Clicked while the lesson on searching waited for the pupil to be sent.
    bool clickedInTutorial = false;

private:
    /// Whether the point lies within the sector's square.
    bool covers(Vec2 point) const;
    bool holdsRoad() const;
    bool searchForTutorial(PoliceBase& unit);
    void addTimeToReact();
    void clearEmptySector(PoliceBase& unit);
    void finishSearching(PoliceBase& unit, bool patrolling, bool isTutorial);
    void closeMarker(PoliceBase& finder, ReportBase* found);

    Engine::Trigger bounds_{*this, Vec2{kSide, kSide}};
    Ref<ReportBase> marker_;
};

}  // namespace Tovrane

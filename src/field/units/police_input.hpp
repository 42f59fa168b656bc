#pragma once

#include "core/foundation/base_component.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"
#include "engine/seeker.hpp"

namespace Tovrane {

class ObjectBase;
class PoliceBase;
class ReportBase;
class RoadScript;

/// The gestures on a unit, as the map view reports them, in world positions. A drag is `PanStart`, any
/// number of `Panned`, at most one `Released` and `PanComplete`. A unit that is not interactive refuses all,
/// and while a panel's control is selected a tap or a drag does not begin.
class PoliceInput : public BaseComponent<PoliceBase> {
public:
    using BaseComponent::BaseComponent;

    void Tapped();
    /// What a tap does, for the panels' own controls.
    void select();

    void PanStart(Vec2 finger);
    void Panned(Vec2 finger) { finger_ = finger; }
    /// Sends the selected unit, which the drag's start made this one, to what is under the finger.
    void Released(Vec2 mapPoint);
    void Released(ObjectBase& building);
    void Released(ReportBase& report);
    /// Also for a drag that is cancelled, as when the app goes to the background.
    void PanComplete();

    /// The way from the unit to the finger. Point 0, with the end marker, is the finger for a flying unit and
    /// the route's first node, beside the unit, for one on the roads.
    const Ref<RoadScript>& previewLine() const { return pathObject_; }

private:
    Routine createPath();
    void startPreview();
    void showPreview(const std::vector<Vec2>& points);

    /// Not the follower's, so a preview never cancels the unit's own search.
    Engine::Seeker seeker_;
    Engine::RoutineHandle preview_;
    Ref<RoadScript> pathObject_;
    Vec2 finger_;
    bool isDragging_ = false;
};

}  // namespace Tovrane

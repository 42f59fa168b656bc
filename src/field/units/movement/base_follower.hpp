#pragma once

#include "core/foundation/base_component.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"
#include "engine/vec2.hpp"

#include <functional>
#include <vector>

namespace Tovrane {

class BaseLivingThing;
class GroundFollower;
class RoadScript;

/// Moves a map actor a little in every frame, on game time, and draws a unit's route line.
class BaseFollower : public BaseComponent<BaseLivingThing> {
public:
    using Arrival = std::function<void()>;

    /// World units: a point nearer than this counts as reached.
    static constexpr float kReachDistance = 0.1f;

    using BaseComponent::BaseComponent;

    /// Replaces the current movement. `onTargetReach` may be empty, and never runs within this call.
    virtual void GoTo(Vec2 target, Arrival onTargetReach) = 0;
    /// As `GoTo`, but ends on the target itself even where no road does.
    virtual void GoOnto(Vec2 target, Arrival onTargetReach) = 0;
    /// Drives a route that is already known, as if the route search had just found it. Only a road follower
    /// can; the others throw.
    virtual void GoByPath(const std::vector<Vec2>& route);
    /// Chases a fleeing incident.
    virtual void follow(GroundFollower& runner) = 0;
    /// Stands still, and forgets the arrival action and whoever was chased.
    virtual void Abort();

    bool IsNearTarget(Vec2 point) const;
    /// Empty unless the owner is a unit under way.
    const Ref<RoadScript>& routeLine() const { return pathObject_; }

    /// World units per game second.
    float maxSpeed = 0.f;
    float speed = 0.f;
    /// Speed gained per game second.
    float acceleration = 1.f;
    /// The actor that is being chased.
    Ref<BaseLivingThing> followedObject;

protected:
    /// The distance to cover in this frame. Every call advances the speed ramp.
    float EffectiveSpeed();
    /// Moves towards `where` by at most `by`, and returns what is left of `by`.
    float moveToBy(Vec2 where, float by);
    /// Ends the finished movement first, so that the arrival action is free to start the next one.
    void TargetReached();

    void startMoving(Routine movement);
    void stopMoving();
    /// Replaces the route line by one of that many points. False for an owner that shows none.
    bool renewLine(int size);

    Arrival onTargetReach_;
    Ref<RoadScript> pathObject_;

private:
    void dropLine();

    Engine::RoutineHandle movement_;
};

}  // namespace Tovrane

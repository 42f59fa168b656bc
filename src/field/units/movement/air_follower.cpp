/*
 * Moves an actor straight at its target, one step per frame. GoTo runs MoveTo, which ends through
 * TargetReached and so fires the arrival action, while follow runs followCourtine, which reads the
 * runner's position anew in each frame and simply stops when near.
 */
#include "field/units/movement/air_follower.hpp"

#include "citymap/road_script.hpp"
#include "core/duty/base_living_thing.hpp"
#include "engine/log.hpp"
#include "field/units/movement/ground_follower.hpp"

#include <utility>

namespace Tovrane {

namespace {
constexpr int kLinePoints = 2;
}

void AirFollower::GoTo(Vec2 target, Arrival onTargetReach) {
    Log::info("BaseFollower GoTo");
    Abort();
    // Stored after Abort, which would otherwise clear it.
    onTargetReach_ = std::move(onTargetReach);
    renewLine(kLinePoints);
    startMoving(MoveTo(target));
}

void AirFollower::GoOnto(Vec2 target, Arrival onTargetReach) {
    GoTo(target, std::move(onTargetReach));
}

void AirFollower::follow(GroundFollower& runner) {
    followedObject = &runner.BaseObject();
    renewLine(kLinePoints);
    startMoving(followCourtine());
}

Routine AirFollower::MoveTo(Vec2 target) {
    // Even a trip of no length takes a frame, and ends with its arrival action like any other.
    do {
        flyTowards(target);
        co_await Engine::nextFrame();
    } while (!IsNearTarget(target));
    TargetReached();
}

Routine AirFollower::followCourtine() {
    do {
        flyTowards(followedObject->position());
        // The runner may vanish during the wait, so it is checked again before its position is
        // read.
        co_await Engine::nextFrame();
    } while (followedObject && !IsNearTarget(followedObject->position()));
}

void AirFollower::flyTowards(Vec2 target) {
    moveToBy(target, EffectiveSpeed());
    if (pathObject_) {
        pathObject_->SetPosition(0, target);
        pathObject_->SetPosition(1, BaseObject().position());
    }
}

}  // namespace Tovrane

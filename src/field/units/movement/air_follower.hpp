/*
 * Lets an actor travel or chase without roads; both routines take their steps through flyTowards,
 * which also keeps the route line up to date.
 */
#pragma once

#include "field/units/movement/base_follower.hpp"

namespace Tovrane {

/// Flies in a straight line.
class AirFollower final : public BaseFollower {
public:
    using BaseFollower::BaseFollower;

    void GoTo(Vec2 target, Arrival onTargetReach) override;
    void GoOnto(Vec2 target, Arrival onTargetReach) override;
    void follow(GroundFollower& runner) override;

private:
    Routine MoveTo(Vec2 target);
    Routine followCourtine();
    void flyTowards(Vec2 target);
};

}  // namespace Tovrane

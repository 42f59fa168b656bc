#pragma once

#include "engine/seeker.hpp"
#include "field/units/movement/base_follower.hpp"

#include <vector>

namespace Tovrane {

/// Drives along the city's roads. A trip begins when the route search answers, in a later frame.
class GroundFollower final : public BaseFollower {
public:
    using BaseFollower::BaseFollower;

    /// Ends at the road node nearest to `target`.
    void GoTo(Vec2 target, Arrival onTargetReach) override;
    void GoOnto(Vec2 target, Arrival onTargetReach) override;
    /// Keeps the arrival action of the last `GoTo`, if any.
    void GoByPath(const std::vector<Vec2>& route) override;
    /// Drives to where the runner is on its route, and then along that route.
    void follow(GroundFollower& runner) override;
    void Abort() override;

    /// The next route starts from where the owner stands now. Call it after placing the owner.
    void setAttached();
    /// True from the first route on, also after the trip.
    bool hasRoute() const { return !myPath.empty(); }

    /// The points of the last route.
    std::vector<Vec2> myPath;
    /// The road node being driven to or stood at: the start of the next route search.
    Vec2 attachedToNode;

private:
    enum class Finish { AtNearestNode, OnTarget };

    void searchRoute(Vec2 target, Finish finish, Arrival onTargetReach);
    void OnPathSearchComplete(const Engine::Path& route, Vec2 target, Finish finish);
    /// A pending route search is thrown away, and the warning says so.
    void dropSearch();
    void drive(std::vector<Vec2> route);
    void drawLine();
    void startFollowing();

    Routine MoveTo();
    Routine followCourtine(std::vector<Vec2> trail);
    Routine nextBudget();
    /// Spends this frame's distance on the way to `point`; true once the point is reached.
    bool advanceTo(Vec2 point);

    Engine::Seeker seeker_;
    /// A route search has been asked for and not answered.
    bool searching_ = false;
    /// World units still to cover in this frame.
    float distToGo_ = 0.f;
};

}  // namespace Tovrane

/*
 * Drives an actor along roads in two stages: searchRoute asks the seeker for a route, and the
 * answer goes to drive, which stores myPath, draws the line and starts MoveTo. The routines spend
 * distToGo_ through advanceTo and wait in nextBudget for the next frame's distance. A chase first
 * drives to the runner's node, and its arrival action then starts followCourtine along the
 * runner's route.
 */
#include "field/units/movement/ground_follower.hpp"

#include "citymap/road_script.hpp"
#include "core/duty/base_living_thing.hpp"
#include "core/duty/game_manager.hpp"
#include "engine/log.hpp"

#include <algorithm>
#include <utility>

namespace Tovrane {

void GroundFollower::GoTo(Vec2 target, Arrival onTargetReach) {
    searchRoute(target, Finish::AtNearestNode, std::move(onTargetReach));
}

void GroundFollower::GoOnto(Vec2 target, Arrival onTargetReach) {
    searchRoute(target, Finish::OnTarget, std::move(onTargetReach));
}

void GroundFollower::GoByPath(const std::vector<Vec2>& route) {
    const GameManager& game = *GameManager::instance;
    if (!game.dutyMode && !game.deploymentMode) return;
    dropSearch();
    drive(route);
}

void GroundFollower::follow(GroundFollower& runner) {
    followedObject = &runner.BaseObject();
    // followedObject is set beforehand and outlasts the trip, since searchRoute leaves it alone
    // and TargetReached restores it, so startFollowing can still use it.
    GoTo(runner.attachedToNode, [this] { startFollowing(); });
}

void GroundFollower::Abort() {
    dropSearch();
    BaseFollower::Abort();
}

void GroundFollower::dropSearch() {
    if (std::exchange(searching_, false)) Log::warning("Had to fail OnPathSearchComplete ");
    seeker_.cancel();
}

void GroundFollower::setAttached() {
    attachedToNode = BaseObject().position();
}

void GroundFollower::searchRoute(Vec2 target, Finish finish, Arrival onTargetReach) {
    onTargetReach_ = std::move(onTargetReach);
    stopMoving();
    searching_ = true;
    seeker_.startPath(attachedToNode, target, [this, target, finish](const Engine::Path& route) {
        OnPathSearchComplete(route, target, finish);
    });
}

void GroundFollower::OnPathSearchComplete(const Engine::Path& route, Vec2 target, Finish finish) {
    searching_ = false;
    const GameManager& game = *GameManager::instance;
    // The mode can end while the search is running, and its answer is then dropped.
    if (!game.dutyMode && !game.deploymentMode) return;
    std::vector<Vec2> points = route.points;
    // Where no road leads there, the straight line is the only way to arrive at all.
    if (finish == Finish::OnTarget || points.empty()) points.push_back(target);
    drive(std::move(points));
}

void GroundFollower::drive(std::vector<Vec2> route) {
    myPath = std::move(route);
    drawLine();
    startMoving(MoveTo());
}

/// Point 0 is the route's end and the last point the unit, so passed nodes drop off the back.
void GroundFollower::drawLine() {
    const int nodes = static_cast<int>(myPath.size());
    if (!renewLine(nodes + 1)) return;
    int index = nodes;
    // Three nodes need four points: the first node gets index 2, the last node index 0, and the
    // unit index 3.
    for (const Vec2 node : myPath) pathObject_->SetPosition(--index, node);
    pathObject_->SetLastPosition(BaseObject().position());
}

Routine GroundFollower::MoveTo() {
    distToGo_ = EffectiveSpeed();
    for (std::size_t next = 0; next < myPath.size(); ++next) {
        while (!advanceTo(myPath[next])) co_await nextBudget();
        // After the first of three nodes this leaves 3 points: the two nodes ahead and the unit.
        if (pathObject_) pathObject_->setRoadSize(static_cast<int>(myPath.size() - next));
    }
    if (followedObject) {
        Log::warning("need last goto iter...");
        // Read once, so this last leg heads for where the runner was when the route ended.
        const Vec2 runner = followedObject->position();
        while (!advanceTo(runner)) co_await nextBudget();
    }
    TargetReached();
}

void GroundFollower::startFollowing() {
    const auto* runner = followedObject ? dynamic_cast<GroundFollower*>(followedObject->Follower()) : nullptr;
    // The trail is passed as a copy, so a new route of the runner does not change it midway.
    if (runner != nullptr) startMoving(followCourtine(runner->myPath));
}

Routine GroundFollower::followCourtine(std::vector<Vec2> trail) {
    distToGo_ = EffectiveSpeed();
    // With no trail point within reach, node is the end and the chase stops at once.
    auto node = std::ranges::find_if(trail, [this](Vec2 point) { return IsNearTarget(point); });
    for (; node != trail.end() && followedObject; ++node) {
        while (followedObject && !advanceTo(*node)) {
            Log::debug("followCourtine iter");
            co_await nextBudget();
        }
    }
    Log::warning("followCourtine END!");
}

bool GroundFollower::advanceTo(Vec2 point) {
    attachedToNode = point;
    // What is left over goes to the next point, so that the speed is even along the whole route.
    distToGo_ = moveToBy(point, distToGo_);
    if (pathObject_) pathObject_->SetLastPosition(BaseObject().position());
    return IsNearTarget(point);
}

Routine GroundFollower::nextBudget() {
    co_await Engine::nextFrame();
    // Called once per frame, because each call also advances the speed ramp.
    distToGo_ = EffectiveSpeed();
}

}  // namespace Tovrane

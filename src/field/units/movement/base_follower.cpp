/*
 * Holds what road and air followers share: a speed ramp, a bounded step, the arrival action, one
 * running routine and the route line of a unit. A derived follower starts a routine with
 * startMoving, spends EffectiveSpeed through moveToBy in each frame and ends a trip with
 * TargetReached.
 */
#include "field/units/movement/base_follower.hpp"

#include "citymap/city_data.hpp"
#include "core/duty/game_manager.hpp"
#include "core/foundation/prefabs_database.hpp"
#include "core/model/police_squad.hpp"
#include "field/units/police_base.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Tovrane {

void BaseFollower::GoByPath(const std::vector<Vec2>& /*route*/) {
    throw std::logic_error("this follower drives no road routes");
}

void BaseFollower::Abort() {
    stopMoving();
    dropLine();
    followedObject = {};
    onTargetReach_ = {};
    speed = 0.f;
}

bool BaseFollower::IsNearTarget(Vec2 point) const {
    return distance(BaseObject().position(), point) < kReachDistance;
}

float BaseFollower::EffectiveSpeed() {
    const float step = GameManager::instance->getGameTimeDelta();
    // From speed 2 with acceleration 1 and a step of 0.5, speed becomes 2.5 and the frame covers
    // 1.25 units, if maxSpeed allows it.
    speed = std::min(speed + acceleration * step, maxSpeed);
    // A pursuer's last push leaves a runner's speed below 0, which must not drive it backwards.
    return std::max(speed, 0.f) * step;
}

float BaseFollower::moveToBy(Vec2 where, float by) {
    const Vec2 from = BaseObject().position();
    BaseObject().travelTo(moveTowards(from, where, by));
    // With 3 to spend and the point 2 away, 1 is left over.
    return std::max(by - distance(from, where), 0.f);
}

void BaseFollower::TargetReached() {
    const Arrival action = std::exchange(onTargetReach_, {});
    const auto chased = followedObject;
    // Abort clears both the action and followedObject, so they are saved first; an action that
    // starts a chase needs followedObject back.
    Abort();
    followedObject = chased;
    if (action) action();
}

void BaseFollower::startMoving(Routine movement) {
    stopMoving();
    movement_ = startRoutine(std::move(movement));
}

void BaseFollower::stopMoving() {
    movement_.stop();
}

bool BaseFollower::renewLine(int size) {
    const auto* unit = dynamic_cast<const PoliceBase*>(&BaseObject());
    if (unit == nullptr) return false;
    dropLine();
    pathObject_ = CityData::instance->GetNewNewPathLine(size);
    pathObject_->service = unit->squad->service();
    return true;
}

void BaseFollower::dropLine() {
    if (pathObject_) PrefabsDatabase::instance->Despawn(std::exchange(pathObject_, {}));
}

}  // namespace Tovrane

#include "engine/trigger.hpp"

#include <algorithm>
#include <array>

#include "engine/log.hpp"
#include "engine/scene.hpp"

namespace Tovrane::Engine {
namespace {

float squaredDistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const float length = way.squaredLength();
    const float along = length > 0 ? std::clamp(dot(point - from, way) / length, 0.f, 1.f) : 0.f;
    return (from + way * along - point).squaredLength();
}

/// Whether the segment meets the box that reaches `half` to each side of the origin.
bool crossesBox(Vec2 from, Vec2 to, Vec2 half) {
    const Vec2 middle = (from + to) / 2;
    const Vec2 reach = (to - from) / 2;
    const Vec2 extent{std::abs(reach.x), std::abs(reach.y)};
    return std::abs(middle.x) <= half.x + extent.x && std::abs(middle.y) <= half.y + extent.y &&
           std::abs(middle.x * reach.y - middle.y * reach.x) <= half.x * extent.y + half.y * extent.x;
}

}  // namespace

Trigger::Trigger(SceneObject& owner, float circleRadius) : Trigger(owner, Vec2{}) {
    radius = circleRadius;
}

Trigger::Trigger(SceneObject& owner, Vec2 boxSize) : Part(owner), size(boxSize) {
    scene().contacts().triggers_.push_back(this);
}

Trigger::~Trigger() {
    std::erase(scene().contacts().triggers_, this);
}

bool Trigger::touches(Vec2 from, Vec2 to, float circleRadius) const {
    const Vec2 origin = centre();
    const float reach = radius + circleRadius;
    // Nearly every pair is far apart, which two comparisons an axis can tell.
    const auto isClear = [reach](float start, float end, float middle, float side) {
        const float margin = reach + side / 2;
        return std::min(start, end) > middle + margin || std::max(start, end) < middle - margin;
    };
    if (isClear(from.x, to.x, origin.x, size.x) || isClear(from.y, to.y, origin.y, size.y)) return false;

    const auto nearPoint = [&](Vec2 point) {
        return squaredDistanceToSegment(origin + point, from, to) <= reach * reach;
    };
    if (size == Vec2{}) return nearPoint({});

    // The box grown by the circle: stretched each way, with rounded corners.
    const Vec2 half = size / 2;
    const std::array corners{half, -half, Vec2{half.x, -half.y}, Vec2{-half.x, half.y}};
    return crossesBox(from - origin, to - origin, half + Vec2{reach, 0}) ||
           crossesBox(from - origin, to - origin, half + Vec2{0, reach}) ||
           std::ranges::any_of(corners, nearPoint);
}

Sensor::Sensor(SceneObject& owner, float circleRadius) : Part(owner), radius(circleRadius) {
    scene().contacts().sensors_.push_back(this);
}

Sensor::~Sensor() {
    std::erase(scene().contacts().sensors_, this);
}

bool Sensor::reaches(const Trigger& trigger) const {
    Vec2 to = sceneObject().position();
    const auto trail = sceneObject().trail();
    if (trail.empty()) return trigger.touches(to, to, radius);
    for (auto from = trail.rbegin(); from != trail.rend(); to = *from++) {
        if (trigger.touches(*from, to, radius)) return true;
    }
    return false;
}

void Contacts::find() {
    for (Sensor* sensor : sensors_) {
        const auto before = std::exchange(sensor->touching_, {});
        if (!sensor->isLive()) continue;

        auto& now = sensor->touching_;
        for (Trigger* trigger : triggers_) {
            if (&trigger->sceneObject() == &sensor->sceneObject()) continue;
            if (trigger->isLive() && sensor->reaches(*trigger)) now.emplace_back(trigger);
        }
        const auto holds = [](const auto& list, const Trigger* trigger) {
            return std::find(list.begin(), list.end(), trigger) != list.end();
        };
        for (const auto& trigger : before) {
            if (!holds(now, trigger)) events_.push_back({sensor, trigger, &Sensor::onExit});
        }
        for (const auto& trigger : now) {
            events_.push_back({sensor, trigger, holds(before, trigger) ? &Sensor::onStay : &Sensor::onEnter});
        }
    }
}

void Contacts::report() {
    for (const auto& [sensor, trigger, handler] : std::exchange(events_, {})) {
        if (!sensor || !trigger || !sensor->isLive()) continue;
        if (handler != &Sensor::onExit && !trigger->isLive()) continue;
        const auto& callback = (*sensor).*handler;
        Trigger& touched = *trigger;
        if (callback) Log::guarded([&] { callback(touched); });
    }
}

}  // namespace Tovrane::Engine

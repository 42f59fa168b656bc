/*
 * Finds which sensors touch which triggers and reports what began, lasted or ended. Parts enrol
 * with the scene's contacts when built and leave when destroyed. A pass sorts the live triggers by
 * their left edge, picks the candidates near each sensor, tests those exactly and compares the
 * outcome with the sensor's last list. It only queues events; the handlers run in a separate
 * report, so they can add or remove parts without disturbing the search.
 */
#include "engine/trigger.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/log.hpp"
#include "engine/scene.hpp"

namespace Tovrane::Engine {
namespace {

float squaredDistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const float length = way.squaredLength();
    // The share of the way at which the segment comes nearest. From (0, 0) to (10, 0) the point
    // (3, 4) gives 30 / 100 = 0.3, so the squared distance is 16. A segment without length counts
    // as its start.
    const float along = length > 0 ? std::clamp(dot(point - from, way) / length, 0.f, 1.f) : 0.f;
    return (from + way * along - point).squaredLength();
}

Vec2 absolute(Vec2 vector) {
    return {std::abs(vector.x), std::abs(vector.y)};
}

/// Whether the segment meets the box that reaches `half` to each side of the origin.
bool crossesBox(Vec2 from, Vec2 to, Vec2 half) {
    const Vec2 middle = (from + to) / 2;
    const Vec2 reach = (to - from) / 2;
    const Vec2 extent = absolute(reach);
    // They are apart exactly when the x axis, the y axis or the segment's normal separates them.
    // For a box of half size 1 and the segment from (0, 3) to (3, 0), both axes overlap with 1.5
    // <= 2.5, but the normal gives 4.5 > 3: a miss.
    return std::abs(middle.x) <= half.x + extent.x && std::abs(middle.y) <= half.y + extent.y &&
           std::abs(middle.x * reach.y - middle.y * reach.x) <= half.x * extent.y + half.y * extent.x;
}

/// The exact tests round an edge by a few units in the last place; bounds widened by this share of their
/// magnitude keep every touch that those tests find.
constexpr float kSlack = 1.f / (1 << 18);

Vec2 minOf(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vec2 maxOf(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool isFinite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

}  // namespace

// A circle is a box of no size with a radius around it, so the other constructor does the
// enrolling.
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
    // Adding the sensor's radius to the trigger's own lets the moving circle be tested as a moving
    // point.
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
    // The two stretched boxes leave only the corners open, and circles fill those. With half (2,
    // 1) and reach 1, the point (2.9, 1.9) is outside both boxes and 1.62 > 1 from the corner (2,
    // 1) in squared distance, so it misses.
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
    // Walks back from the present position: with the trail A, B and the position C it tests B to
    // C, then A to B.
    for (auto from = trail.rbegin(); from != trail.rend(); to = *from++) {
        if (trigger.touches(*from, to, radius)) return true;
    }
    return false;
}

void Contacts::find() {
    if (sensors_.empty()) return;
    sortLiveTriggers();
    for (Sensor* sensor : sensors_) {
        // Takes over the last pass's contacts and hands the sensor the old buffer to refill, which
        // saves an allocation.
        before_.swap(sensor->touching_);
        auto& now = sensor->touching_;
        now.clear();
        if (!sensor->isLive()) {
            // A sensor that has been switched off or hidden has left whatever it touched.
            for (const auto& trigger : before_) events_.push_back({sensor, trigger, &Sensor::onExit});
            continue;
        }

        for (const std::uint32_t place : triggersNear(*sensor)) {
            Trigger* trigger = triggers_[place];
            // An object's sensor ignores the triggers of that same object.
            if (&trigger->sceneObject() != &sensor->sceneObject() && sensor->reaches(*trigger)) {
                now.emplace_back(trigger);
            }
        }
        const auto holds = [](const auto& list, const Trigger* trigger) {
            return std::find(list.begin(), list.end(), trigger) != list.end();
        };
        // Exits are queued ahead of the enters and stays, so a sensor hears what it left before
        // what it met.
        for (const auto& trigger : before_) {
            if (!holds(now, trigger)) events_.push_back({sensor, trigger, &Sensor::onExit});
        }
        for (const auto& trigger : now) {
            events_.push_back(
                {sensor, trigger, holds(before_, trigger) ? &Sensor::onStay : &Sensor::onEnter});
        }
    }
    before_.clear();
}

void Contacts::sortLiveTriggers() {
    byLeft_.clear();
    unbounded_.clear();
    allLive_.clear();
    widest_ = 0;
    for (std::uint32_t place = 0; place < triggers_.size(); ++place) {
        const Trigger& trigger = *triggers_[place];
        if (!trigger.isLive()) continue;
        allLive_.push_back(place);
        const Vec2 centre = trigger.centre();
        const Vec2 half = trigger.size / 2 + Vec2{trigger.radius, trigger.radius};
        // Grows with the distance from the origin, as rounding does: around 1024 it is 1024 /
        // 262144, about 0.004.
        const Vec2 slack = (absolute(centre) + half) * kSlack;
        const Bounds bounds{centre.x - half.x - slack.x, centre.x + half.x + slack.x,
                            centre.y - half.y - slack.y, centre.y + half.y + slack.y, place};
        // A negative, infinite or NaN extent cannot be sorted by its edges. Such triggers become
        // candidates for every sensor instead.
        if (half.x >= 0 && half.y >= 0 && isFinite({bounds.left, bounds.bottom}) &&
            isFinite({bounds.right, bounds.top})) {
            byLeft_.push_back(bounds);
            widest_ = std::max(widest_, bounds.right - bounds.left);
        } else {
            unbounded_.push_back(place);
        }
    }
    std::ranges::sort(byLeft_, {}, &Bounds::left);
    widest_ *= 1 + kSlack;
}

const std::vector<std::uint32_t>& Contacts::triggersNear(const Sensor& sensor) {
    const SceneObject& owner = sensor.sceneObject();
    Vec2 low = owner.position();
    Vec2 high = low;
    bool finite = isFinite(low);
    // The bounds enclose the whole trail, so one lookup serves all its segments.
    for (const Vec2 point : owner.trail()) {
        low = minOf(low, point);
        high = maxOf(high, point);
        finite = finite && isFinite(point);
    }
    const Vec2 reach{sensor.radius, sensor.radius};
    const Vec2 slack = (maxOf(absolute(low), absolute(high)) + reach) * kSlack;
    const Vec2 from = low - reach - slack;
    const Vec2 to = high + reach + slack;
    // Written as a negation so that a NaN radius is caught too. Without usable bounds every live
    // trigger is a candidate.
    if (!finite || !(sensor.radius >= 0) || !isFinite(from) || !isFinite(to)) return allLive_;

    near_ = unbounded_;
    // No trigger is wider than widest_, so one that starts further left than this ends before the
    // sensor's range. With a range from 10 and a width of 4, the search starts at about 6.
    const auto first = std::ranges::lower_bound(byLeft_, from.x - slack.x - widest_, {}, &Bounds::left);
    for (auto bounds = first; bounds != byLeft_.end() && bounds->left <= to.x; ++bounds) {
        if (bounds->right >= from.x && bounds->bottom <= to.y && bounds->top >= from.y) {
            near_.push_back(bounds->trigger);
        }
    }
    // Back to the order of enrolment, so the events come in the same order as if every trigger had
    // been tested.
    std::ranges::sort(near_);
    return near_;
}

void Contacts::report() {
    // Leaves events_ empty for the next pass, while the loop walks a list that find does not write
    // to.
    reporting_.swap(events_);
    for (const auto& [sensor, trigger, handler] : reporting_) {
        // An earlier handler may have destroyed either one, which drops the event, exits included.
        if (!sensor || !trigger) continue;
        // Exits pass this check, since a sensor that was switched off must still hear what it
        // left. A dropped stay keeps its entry in touching_, so its exit follows in the next pass.
        if (handler != &Sensor::onExit && !sensor->isLive()) {
            // Switched off by an earlier handler: what it was not told of, it has not touched.
            if (handler == &Sensor::onEnter) std::erase(sensor->touching_, trigger);
            continue;
        }
        if (handler != &Sensor::onExit && !trigger->isLive()) continue;
        const auto& callback = (*sensor).*handler;
        Trigger& touched = *trigger;
        if (callback) Log::guarded([&] { callback(touched); });
    }
    reporting_.clear();
}

}  // namespace Tovrane::Engine

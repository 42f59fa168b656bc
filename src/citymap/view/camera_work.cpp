/*
 * Moves the camera over the map by glide, keys, drags and the wheel, and keeps it in a box that
 * widens as it comes closer. A frame refreshes the relative depth first, then glides, then applies
 * the keys, which end a glide, and clamps last. Depth and visible half height are separate values:
 * the wheel changes both, a pinch handed to the camera only the half height.
 */
#include "citymap/view/camera_work.hpp"

#include "citymap/view/city_imput.hpp"
#include "engine/clock.hpp"
#include "engine/input.hpp"

#include <algorithm>
#include <cmath>

namespace Tovrane {
namespace {

using Engine::Key;

constexpr float kStartX = 98.f;
constexpr float kFocusMoveSpeed = 200.f;  // world units per real second
constexpr float kKeySpeed = 50.f;
constexpr float kDepthPerWheelTurn = 20.f;
constexpr float kGlideEndsWithin = 1.f;  // world units, on each axis

// The camera's x stays between these when it is farthest, and gains leeway on both sides as it comes closer.
constexpr float kWestLimit = 63.f;
constexpr float kEastLimit = 168.f;
constexpr float kLeewayWhenClosest = 70.f;

// A pinch handed to the camera itself changes its half height by this, between these.
constexpr float kScalingStep = 2.f;
constexpr float kScalingClosest = 20.f;
constexpr float kScalingFarthest = 80.f;

constexpr float kMarkerScalePerSize = 0.01f;
constexpr float kMarkerScaleAtSizeZero = 0.5f;

Vec2 keyAxes() {
    const auto held = [](Key arrow, Key letter) {
        return Engine::input().isHeld(arrow) || Engine::input().isHeld(letter) ? 1.f : 0.f;
    };
    return {held(Key::Right, Key::D) - held(Key::Left, Key::A),
            held(Key::Up, Key::W) - held(Key::Down, Key::S)};
}

}  // namespace

void CameraWork::InitializeSingleton() {
    setPosition({kStartX, (MIN_Y + MAX_Y) / 2});
    zoom.OnScreenOrientationChange(GameOrientation::current);
    ScreenOrientationComponent::onScreenOrientationChange.connect(
        *this, [this](auto orientation) { zoom.OnScreenOrientationChange(orientation); });
}

void CameraWork::update() {
    const float frameTime = Engine::clock().deltaTime;
    Zlevel = (z - MIN_Z) / (MAX_Z - MIN_Z);
    // Without a target the glide ends here, so `glide` can rely on having one.
    gotoTarget = gotoTarget && target_;
    if (gotoTarget) glide(frameTime);
    if (const Vec2 axes = keyAxes(); axes != Vec2{}) {
        gotoTarget = false;
        setPosition(position() + axes * (frameTime * kKeySpeed));
    }
    clampToZoom();
}

void CameraWork::glide(float frameTime) {
    // The way is measured from the camera's height, so the last stretch over the ground is slow.
    const Vec2 way = target_->position() - position();
    // With z at -92.5 and a frame of 1/60 s, the step is 3.3: a way of 100 gives a length of 136
    // and a move of 2.4, a way of 10 a move of only 0.36.
    const float length = std::sqrt(way.squaredLength() + z * z);
    const float step = kFocusMoveSpeed * frameTime;
    // Judged by the way before this frame's move, so the frame that finds the target near still
    // moves once more.
    gotoTarget = std::abs(way.x) >= kGlideEndsWithin || std::abs(way.y) >= kGlideEndsWithin;
    setPosition(length <= step ? target_->position() : position() + way * (step / length));
    if (zoomOnTarget_) z = MAX_Z;
}

void CameraWork::follow(Ref<SceneObject> target, bool zoomIn) {
    target_ = std::move(target);
    zoomOnTarget_ = zoomIn;
    gotoTarget = true;
}

void CameraWork::moveBy(Vec2 offset) {
    gotoTarget = false;
    setPosition(position() + offset);
    clampToZoom();
}

void CameraWork::turnWheel(float amount) {
    if (amount > 0) {
        // Depth follows the amount, 2 for a notch of 0.1, while the half height takes one fixed
        // step per call.
        z += z < MAX_Z ? kDepthPerWheelTurn * amount : 0;
        zoom.ZoomDecrease();
    } else if (amount < 0) {
        z += z > MIN_Z ? kDepthPerWheelTurn * amount : 0;
        zoom.ZoomIncrease();
    }
    clampToZoom();
}

void CameraWork::CityScaling(float scaleChange) {
    if (CityImput::instance && CityImput::instance->pointerOverInterface) return;
    const float size = zoom.orthographicSize();
    // The size is set directly, so the markers keep their scale. The bound is tested before the
    // step: 21 still goes to 19.
    if (scaleChange > 1 && size > kScalingClosest) {
        zoom.setOrthographicSize(size - kScalingStep);
    } else if (scaleChange < 1 && size < kScalingFarthest) {
        zoom.setOrthographicSize(size + kScalingStep);
    }
}

float CameraWork::getMoveSpeed() const {
    // From 100 units per second at the farthest depth down to 50 at the closest.
    return Engine::clock().deltaTime * (2 - Zlevel) * kKeySpeed;
}

void CameraWork::changeAllObjectsScale() {
    unitsScale = unitsScaleAt(zoom.orthographicSize());
}

float CameraWork::unitsScaleAt(float orthographicSize) {
    return kMarkerScalePerSize * orthographicSize + kMarkerScaleAtSizeZero;
}

Vec2 CameraWork::halfView() const {
    const Vec2 screen = Engine::input().screenSize;
    // `max` keeps a screen without height from dividing by zero.
    return Vec2{screen.x / std::max(screen.y, 1.f), 1.f} * zoom.orthographicSize();
}

void CameraWork::clampToZoom() {
    if (ignoreLimits) return;
    // `Zlevel` dates from the last update, so a wheel turn widens the box from the next frame on.
    // At 0.5 the leeway is 35 and x may run from 28 to 203.
    const float leeway = kLeewayWhenClosest * std::max(Zlevel, 0.f);
    setPosition({std::clamp(position().x, kWestLimit - leeway, kEastLimit + leeway),
                 std::clamp(position().y, MIN_Y, MAX_Y + northLeeway)});
    z = std::clamp(z, MIN_Z, MAX_Z);
}

}  // namespace Tovrane

/*
 * Turns presses, drags and pinches on the bare map into camera moves, zoom steps and selected
 * points. A press counts once until its release, and a second one within half a second of the last
 * selects its point. While the interface is in the way no click counts, but infrastructure waiting
 * to be bought is still placed.
 */
#include "citymap/view/city_imput.hpp"

#include "citymap/view/camera_work.hpp"
#include "core/duty/game_manager.hpp"
#include "core/duty/screens/management_screen.hpp"
#include "core/duty/screens/reinforcements.hpp"
#include "engine/clock.hpp"

#include <cmath>

namespace Tovrane {
namespace {

constexpr std::string_view kMapTag = "City";
constexpr std::string_view kMapName = "CityMap";

}  // namespace

void CityImput::InitializeSingleton() {
    rightClickNum = 0;
}

void CityImput::update() {
    if (interfaceInTheWay()) {
        renewClickWhileChoosing();
    } else if (isOnClick_) {
        // A press that is still held also stops a glide begun after it.
        CameraWork::instance->gotoTarget = false;
    }
}

void CityImput::renewClickWhileChoosing() {
    // Choosing a reinforcement counts as the first click, so that one more on the map places it.
    if (reinforcements().checkReinforceHandler()) previousClickTime_ = Engine::clock().now;
}

void CityImput::Tapped(Vec2 point) {
    if (managementScreen().hasInfrastructureToBuy()) {
        Log::info("put it at: ({:.1f}, {:.1f})", point.x, point.y);
        managementScreen().putInfrastructureAt(point);
    }
    if (interfaceInTheWay()) {
        renewClickWhileChoosing();
        return;
    }
    CameraWork::instance->gotoTarget = false;
    // Further taps of the same press end here; `Released` must come before another can count.
    if (std::exchange(isOnClick_, true)) return;

    Log::info("City Input!");
    const double now = Engine::clock().now;
    if (previousClickTime_ && now - *previousClickTime_ < MAX_DOUBLE_CLICK_TIME) {
        // The map is the one thing on it that a click can hit.
        Log::info("CITY INPUT Hit point: ({:.1f}, {:.1f}) {} {}", point.x, point.y, kMapTag, kMapName);
        Log::info("City Tapped at: ({:.1f}, {:.1f})", point.x, point.y);
        if (reinforcements().checkReinforceHandler()) ++rightClickNum;
        GameManager::instance->mapPointSelected(point);
    }
    // Kept after a double click too: clicks at 0, 0.3 and 0.6 s select twice, at 0.3 and at 0.6.
    previousClickTime_ = now;
}

void CityImput::Released() {
    isOnClick_ = false;
    panStart_.reset();
}

void CityImput::PanStart(Vec2 point) {
    // A view without size measures no point under the finger.
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        Log::warning("CityImput PanStart: unable to get touch position");
        panStart_.reset();
        return;
    }
    Log::info("CityImput PanStart ({:.1f}, {:.1f})", point.x, point.y);
    panStart_ = point;
}

void CityImput::Panned(Vec2 point) {
    // With the start at x = 100 and the finger now over 97, the camera moves by 3, which brings
    // 100 back under it.
    if (panStart_) CameraWork::instance->moveBy(*panStart_ - point);
}

void CityImput::OnScaleGesture(float scaleChange) {
    // A pinch ends the drag, and `Panned` does nothing until the next `PanStart`.
    panStart_.reset();
    if (scaleChange > 1) {
        CameraWork::instance->zoom.ZoomDecrease();
    } else if (scaleChange < 1) {
        CameraWork::instance->zoom.ZoomIncrease();
    }
}

}  // namespace Tovrane

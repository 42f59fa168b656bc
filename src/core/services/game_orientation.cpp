/*
 * Tracks whether the screen is landscape or portrait and raises events when that or the size
 * changes. Resizing and the manual switch share one path, which stays silent if the mode is
 * unchanged.
 */
#include "core/services/game_orientation.hpp"

#include <utility>

#include "engine/input.hpp"

namespace Tovrane {
namespace {

void turnTo(bool landscape) {
    using Mode = GameOrientation::ORIENTATION_MODE;
    const Mode mode = landscape ? Mode::LANDSCAPE : Mode::PORTRAIT;
    // The new mode is stored before the event, so listeners already see it.
    if (std::exchange(GameOrientation::current, mode) != mode) {
        ScreenOrientationComponent::onScreenOrientationChange.raise(mode);
    }
}

}  // namespace

void ScreenOrientationComponent::screenResized(Vec2 size) {
    // Must come first, since `isLandscapeView` reads the stored size.
    Engine::input().screenSize = size;
    turnTo(isLandscapeView());
    onScreenDimensionsChange.raise();
}

void ScreenOrientationComponent::orientationCamera_Click() {
    turnTo(!GameOrientation::isLandscape());
}

bool ScreenOrientationComponent::isLandscapeView() {
    // A square screen counts as portrait.
    return Engine::input().screenSize.x > Engine::input().screenSize.y;
}

}  // namespace Tovrane

#include "citymap/view/camera_zoom_component.hpp"

#include "citymap/view/camera_work.hpp"

#include <algorithm>
#include <cmath>

namespace Tovrane {

// A size that the camera's own pinch has taken past a limit comes back within it at the next step either way.
void CameraZoomComponent::ZoomDecrease() {
    if (size_ > limits_.closest) step(-ZOOM_DELTA);
    size_ = std::clamp(size_, limits_.closest, limits_.farthest);
}

void CameraZoomComponent::ZoomIncrease() {
    if (size_ < limits_.farthest) step(ZOOM_DELTA);
    size_ = std::clamp(size_, limits_.closest, limits_.farthest);
}

/// The markers take the size reached by the step, before the limits apply.
void CameraZoomComponent::step(float by) {
    size_ += by;
    camera_.changeAllObjectsScale();
}

void CameraZoomComponent::OnScreenOrientationChange(GameOrientation::ORIENTATION_MODE orientation) {
    const float level = zoomLevel();
    limits_ = orientation == GameOrientation::ORIENTATION_MODE::PORTRAIT ? kPortrait : kLandscape;
    size_ = std::lerp(limits_.closest, limits_.farthest, level);
}

}  // namespace Tovrane

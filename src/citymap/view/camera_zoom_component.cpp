#include "citymap/view/camera_zoom_component.hpp"

#include "citymap/view/camera_work.hpp"

#include <algorithm>
#include <cmath>

namespace Tovrane {

void CameraZoomComponent::ZoomDecrease() {
    if (size_ > limits_.closest) step(-ZOOM_DELTA);
}

void CameraZoomComponent::ZoomIncrease() {
    if (size_ < limits_.farthest) step(ZOOM_DELTA);
}

void CameraZoomComponent::step(float by) {
    size_ += by;
    camera_.changeAllObjectsScale();
    size_ = std::clamp(size_, limits_.closest, limits_.farthest);
}

void CameraZoomComponent::OnScreenOrientationChange(GameOrientation::ORIENTATION_MODE orientation) {
    const float level = zoomLevel();
    limits_ = orientation == GameOrientation::ORIENTATION_MODE::PORTRAIT ? kPortrait : kLandscape;
    size_ = std::lerp(limits_.closest, limits_.farthest, level);
}

}  // namespace Tovrane

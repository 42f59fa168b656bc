#pragma once

#include "core/services/game_orientation.hpp"

namespace Tovrane {

class CameraWork;

/// How much of the map the camera shows. A turn of the device keeps the relative level, not the size.
class CameraZoomComponent {
public:
    static constexpr float ZOOM_DELTA = 5.f;

    explicit CameraZoomComponent(CameraWork& camera) : camera_(camera) {}

    /// One step closer.
    void ZoomDecrease();
    /// One step farther.
    void ZoomIncrease();
    /// Sets the half height as it stands, within no limits but the caller's.
    void setOrthographicSize(float size) { size_ = size; }
    void OnScreenOrientationChange(GameOrientation::ORIENTATION_MODE orientation);

    /// Half the visible height, in world units.
    float orthographicSize() const { return size_; }
    /// The smallest half height in the current orientation.
    float closestSize() const { return limits_.closest; }
    /// The larger of the two orientations' smallest half heights. Only a step rescales the markers, so a turn
    /// at the closest zoom carries this one's scale to the other orientation's closest.
    static constexpr float largerClosestSize() {
        return kLandscape.closest > kPortrait.closest ? kLandscape.closest : kPortrait.closest;
    }
    /// 0 closest, 1 farthest.
    float zoomLevel() const { return (size_ - limits_.closest) / (limits_.farthest - limits_.closest); }

private:
    struct Limits {
        float closest;
        float farthest;
    };
    static constexpr Limits kLandscape{20.f, 80.f};
    static constexpr Limits kPortrait{40.f, 140.f};

    void step(float by);

    CameraWork& camera_;
    Limits limits_ = kLandscape;
    float size_ = (kLandscape.closest + kLandscape.farthest) / 2;
};

}  // namespace Tovrane

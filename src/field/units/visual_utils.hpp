#pragma once

namespace Tovrane {

/// The part of a unit or an incident that the map draws, relative to where its owner stands.
struct MarkerPin {
    /// World units above the owner: units on site stack their pins over the incident's.
    float height = 0.f;
    /// Lower is nearer the camera, and drawn later.
    float depth = 0.f;
};

enum class VISUAL_TYPES { FRONT, BACK };

namespace VisualUtils {

constexpr float kFrontDepth = -2.f;

inline void setVisual(MarkerPin& pin, VISUAL_TYPES visualType) {
    pin.depth = visualType == VISUAL_TYPES::FRONT ? kFrontDepth : 0.f;
}

}  // namespace VisualUtils
}  // namespace Tovrane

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
/// Whose pin it is.
enum class OBJECT_TYPES { REPORT, POLICE };

namespace VisualUtils {

/// Pins of incidents and units share one front layer, so that either lies over the back.
constexpr float REPORT_VISUAL_OFFSET = -2.f;
/// Kept apart from the incidents' offset, though unit pins use the same front layer.
constexpr float POLICE_VISUAL_OFFSET = -1.f;
constexpr float kFrontDepth = REPORT_VISUAL_OFFSET;

inline void setVisual(MarkerPin& pin, VISUAL_TYPES visualType, OBJECT_TYPES /*objectType*/) {
    pin.depth = visualType == VISUAL_TYPES::FRONT ? kFrontDepth : 0.f;
}

}  // namespace VisualUtils
}  // namespace Tovrane

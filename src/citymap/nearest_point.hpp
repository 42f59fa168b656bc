#pragma once

#include "engine/vec2.hpp"

#include <string_view>

namespace Tovrane {

struct Way;

/// The place of a group, on the loaded map, that is nearest to a target and free of incident markers.
struct NearestPoint {
    /// `target` is (longitude, latitude). A group that the map lacks counts as empty.
    NearestPoint(Vec2 target, std::string_view group);

    bool found = false;  ///< without it, the rest is not a place
    double lat = 0;
    double lon = 0;
    const Way* way = nullptr;  ///< may be none even for a place that was found
};

}  // namespace Tovrane

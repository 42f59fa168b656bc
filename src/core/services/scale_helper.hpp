#pragma once

namespace Tovrane {

/// The size option of the map markers.
struct ScaleHelper {
    enum class SCALE { SMALL, MEDIUM, BIG };

    static constexpr float scaleValue(SCALE scale) {
        return scale == SCALE::SMALL ? 1.f : scale == SCALE::MEDIUM ? 1.4f : 1.8f;
    }
};

}  // namespace Tovrane

#pragma once

#include <cstdint>

namespace Tovrane::Engine {

/// Real time as the frames count it. It moves only when the runtime ticks.
struct Clock {
    float deltaTime = 0;  ///< seconds that this frame stands for
    double now = 0;       ///< seconds since launch
    std::uint64_t frame = 0;
    int targetFrameRate = 30;  ///< frames a second, asked of whoever drives the runtime
};

Clock& clock();

}  // namespace Tovrane::Engine

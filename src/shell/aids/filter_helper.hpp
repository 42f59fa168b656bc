#pragma once

#include <deque>

namespace Tovrane {

/// The mean of the latest samples of an angle in degrees, also where they straddle 0 and 360.
class FilterHelper {
public:
    static constexpr std::size_t NUMBER_OF_SAMPLES = 25;

    /// As if every earlier sample had been that.
    explicit FilterHelper(float start = 0) : samples_(NUMBER_OF_SAMPLES, start) {}

    /// Adds a sample.
    float angle(float currentAngle);

private:
    std::deque<float> samples_;
};

}  // namespace Tovrane

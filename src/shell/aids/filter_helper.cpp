#include "shell/aids/filter_helper.hpp"

#include <algorithm>

namespace Tovrane {
namespace {

constexpr float kFullTurn = 360;
/// Samples further apart than this lie on both sides of the seam.
constexpr float kWidestSpread = 300;

}  // namespace

float FilterHelper::angle(float currentAngle) {
    samples_.pop_front();
    samples_.push_back(currentAngle);

    const auto [smallest, largest] = std::ranges::minmax(samples_);
    const bool straddles = std::max(largest, 0.f) - std::min(smallest, kFullTurn) > kWidestSpread;
    float sum = 0;
    for (const float sample : samples_)
        sum += straddles && sample > kFullTurn / 2 ? sample - kFullTurn : sample;
    const float mean = sum / NUMBER_OF_SAMPLES;
    return straddles && mean < 0 ? mean + kFullTurn : mean;
}

}  // namespace Tovrane

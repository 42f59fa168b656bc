/*
 * Averages angles over a sliding window that is always full. init() fills it with one value, and
 * angle() adds a sample, takes the mean and drops the oldest.
 */
#include "shell/aids/filter_helper.hpp"

#include <algorithm>

namespace Tovrane {
namespace {

constexpr float kFullTurn = 360;
/// Samples further apart than this lie on both sides of the seam.
constexpr float kWidestSpread = 300;

}  // namespace

void FilterHelper::init(float angle) {
    init(angle, numberOfSamples_);
}

void FilterHelper::init(float angle, int numberOfSamples) {
    numberOfSamples_ = std::max(numberOfSamples, 1);
    angleArchivedList_.assign(static_cast<std::size_t>(numberOfSamples_ - 1), angle);
}

float FilterHelper::angle(float currentAngle) {
    angleArchivedList_.push_back(currentAngle);

    const auto [smallest, largest] = std::ranges::minmax(angleArchivedList_);
    // With two samples, 340 and 10 are 330 apart, so 340 counts as -20. The mean is -5, returned
    // as 355; a plain mean would give 175.
    const bool straddles = std::max(largest, 0.f) - std::min(smallest, kFullTurn) > kWidestSpread;
    float sum = 0;
    for (const float sample : angleArchivedList_)
        sum += straddles && sample > kFullTurn / 2 ? sample - kFullTurn : sample;
    angleArchivedList_.pop_front();

    const float mean = sum / static_cast<float>(numberOfSamples_);
    return straddles && mean < 0 ? mean + kFullTurn : mean;
}

}  // namespace Tovrane

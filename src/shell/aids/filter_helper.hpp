#pragma once

#include <deque>

namespace Tovrane {

/// The mean of the latest samples of an angle in degrees, also where they straddle 0 and 360.
class FilterHelper {
public:
    static constexpr int NUMBER_OF_SAMPLES = 25;

    /// As if every earlier sample had been that.
    explicit FilterHelper(float start = 0) { init(start); }

    /// Forgets the samples, as if every earlier one had been `angle`.
    void init(float angle);
    /// The same, and averages over `numberOfSamples` samples from now on; at least one.
    void init(float angle, int numberOfSamples);

    /// Adds a sample, and gives the mean of it and the kept ones.
    float angle(float currentAngle);

    int numberOfSamples() const { return numberOfSamples_; }

private:
    int numberOfSamples_ = NUMBER_OF_SAMPLES;
    /// The latest `numberOfSamples_` - 1 samples, oldest first.
    std::deque<float> angleArchivedList_;
};

}  // namespace Tovrane

#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace Tovrane::Engine {

/// A seeded source (SplitMix64) whose draws are the same with every compiler and library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Uniform in [0, 1).
    float value();

    /// Uniform between `a` and `b`, in either order.
    float range(float a, float b) { return a + value() * (b - a); }

    /// A whole number from `first` to `last`, both included, in either order.
    int between(int first, int last);

    /// One of the elements, each as likely. Throws `std::out_of_range` when there are none.
    template <class Range>
    decltype(auto) pick(Range&& elements) {
        if (std::empty(elements)) throw std::out_of_range("Nothing to pick from");
        return *std::next(std::begin(elements), between(0, static_cast<int>(std::size(elements)) - 1));
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

/// The source of every draw that can change the game.
Random& random();

/// The source for what is only seen or heard, so that a window does not change a seeded game.
Random& looksRandom();

}  // namespace Tovrane::Engine

/*
 * Steps a 64-bit state by a fixed amount and mixes a copy of it, so each number costs exactly one
 * step.
 */
#include "engine/random.hpp"

#include <algorithm>

namespace Tovrane::Engine {

std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::value() {
    // 24 bits fill a float exactly, so rounding never reaches 1.
    return static_cast<float>(next() >> 40) * 0x1p-24f;
}

int Random::between(int first, int last) {
    const std::int64_t low = std::min(first, last);
    // Counted in 64 bits, as the full range of int would overflow. From 5 to 2 gives low 2 and
    // count 4.
    const auto count = static_cast<std::uint64_t>(std::max(first, last) - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

}  // namespace Tovrane::Engine

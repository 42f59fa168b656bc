#pragma once

#include <cmath>

namespace Tovrane::Engine {

/// A point or a direction. In the world, x grows to the east and y to the north.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    constexpr float squaredLength() const { return x * x + y * y; }
    float length() const { return std::sqrt(squaredLength()); }
};

constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

/// Goes at most `step` from `from` towards `to`, landing exactly on it when it is that near.
inline Vec2 moveTowards(Vec2 from, Vec2 to, float step) {
    const float gap = distance(from, to);
    return gap <= step || gap == 0 ? to : from + (to - from) * (step / gap);
}

}  // namespace Tovrane::Engine

namespace Tovrane {
using Engine::Vec2;
}

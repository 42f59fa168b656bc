/*
 * Draws the sea, the river and the bending of the streets from one seeded source of chance. Each
 * answer of the dice is a hash of the seed, a question and two integers, so nothing depends on the
 * order of calls. Smooth waves built from such draws shape the shore, the river's course and the
 * bend. The water tests and the outlines read the same curves, so streets stop just short of the
 * water that is drawn.
 */
#include "mapservice/practice/terrain.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tovrane::MapService {
namespace {

// Mean x of the shore. The two waves in shoreAt() move it by at most 0.087, so it stays between
// 0.323 and 0.497, within the map's east edge at 0.5.
constexpr double kShore = 0.41;
/// Streets keep this far from the water.
constexpr double kBank = 0.004;
constexpr int kOutlineSteps = 400;
/// Beyond the edge of the picture of the surroundings.
constexpr double kHorizon = 1.6;

/// FNV-1a.
std::uint64_t hashed(std::uint64_t hash, std::string_view text) {
    for (const char character : text) hash = (hash ^ static_cast<unsigned char>(character)) * 0x100000001b3;
    return hash;
}

/// The finishing step of SplitMix64.
std::uint64_t scrambled(std::uint64_t value) {
    value = (value ^ (value >> 30U)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27U)) * 0x94d049bb133111eb;
    return value ^ (value >> 31U);
}

double riverHalfWidth(double x) {
    return 0.004 + 0.012 * std::pow(std::clamp(x + 0.6, 0.0, 1.2), 2);
}

double outlineStep(int step) {
    return std::lerp(-kHorizon, kHorizon, static_cast<double>(step) / kOutlineSteps);
}

}  // namespace

Dice::Dice(std::string_view seed) : seed_(hashed(0xcbf29ce484222325, seed)) {}

double Dice::roll(std::string_view question, int a, int b) const {
    // Scrambling between the two additions keeps (1, 2) and (2, 1) apart. A negative number wraps
    // round, which is well defined for unsigned integers.
    const std::uint64_t bits = scrambled(scrambled(hashed(seed_, question) + static_cast<std::uint64_t>(a)) +
                                         static_cast<std::uint64_t>(b));
    // The top 53 bits fit a double exactly, so the result cannot round up to 1.
    return std::ldexp(static_cast<double>(bits >> 11U), -53);
}

double Dice::between(double low, double high, std::string_view question, int a, int b) const {
    return std::lerp(low, high, roll(question, a, b));
}

double Terrain::wave(std::string_view name, double along) const {
    const auto swing = [&](int octave, double frequency) {
        const double phase = dice_.roll(name, octave);
        return std::sin(2 * std::numbers::pi *
                        (along * frequency * dice_.between(0.8, 1.2, name, octave, 1) + phase));
    };
    return 0.75 * swing(0, 0.9) + 0.25 * swing(1, 2.3);
}

double Terrain::shoreAt(double y) const {
    return kShore + 0.075 * wave("shore", y) + 0.012 * wave("coves", y * 5);
}

double Terrain::riverAt(double x) const {
    return dice_.between(-0.25, 0.25, "river") + dice_.between(-0.4, 0.4, "river's course") * x +
           0.07 * wave("river's bends", x * 1.3);
}

bool Terrain::isSea(PlanPoint point) const {
    return point.x > shoreAt(point.y) - kBank;
}

bool Terrain::isRiver(PlanPoint point) const {
    return std::abs(point.y - riverAt(point.x)) < riverHalfWidth(point.x) + kBank;
}

PlanLine Terrain::seaOutline() const {
    PlanLine outline{{kHorizon, kHorizon}, {kHorizon, -kHorizon}};
    for (int step = 0; step <= 2 * kOutlineSteps; ++step) {
        // Runs from -1.6 to 1.6 in steps of 0.004, half the spacing of outlineStep(), which goes
        // past its usual end here.
        const double y = (outlineStep(step) - kHorizon) / 2;
        outline.push_back({shoreAt(y), y});
    }
    return outline;
}

PlanLine Terrain::riverOutline() const {
    PlanLine outline;
    for (const double side : {1.0, -1.0}) {
        for (int step = 0; step <= kOutlineSteps; ++step) {
            // The second bank is walked from east to west, so that the two join into one ring that
            // does not cross itself.
            const double x = side * outlineStep(step);
            outline.push_back({x, riverAt(x) + side * riverHalfWidth(x)});
        }
    }
    return outline;
}

PlanPoint Terrain::bend(PlanPoint point) const {
    const double strength = 0.008 + 0.045 * std::min(1.0, 3 * (point.x * point.x + point.y * point.y));
    const double x = point.x + strength * wave("bend east", point.y + 0.4 * point.x);
    const double y = point.y + strength * wave("bend north", point.x - 0.4 * point.y);
    const double turn = dice_.between(-0.35, 0.35, "turn");
    return {x * std::cos(turn) - y * std::sin(turn), x * std::sin(turn) + y * std::cos(turn)};
}

}  // namespace Tovrane::MapService

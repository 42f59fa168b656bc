#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Tovrane::MapService {

/// Chance that can be asked in any order: the same question always gets the same answer, on any machine.
class Dice {
public:
    explicit Dice(std::string_view seed);

    /// In [0, 1).
    [[nodiscard]] double roll(std::string_view question, int a = 0, int b = 0) const;
    [[nodiscard]] double between(double low, double high, std::string_view question, int a = 0,
                                 int b = 0) const;

private:
    std::uint64_t seed_;
};

/// A point of the town plan. The map spans -0.5 to 0.5 both ways; y is north.
struct PlanPoint {
    double x = 0;
    double y = 0;
};

using PlanLine = std::vector<PlanPoint>;

/// The lie of the land: a bay to the east, a river that runs into it, and the bends that it gives the
/// streets.
class Terrain {
public:
    /// How far the plan reaches from its middle; beyond the map, for the picture of the surroundings.
    static constexpr double kReach = 0.85;

    explicit Terrain(const Dice& dice) : dice_(dice) {}

    [[nodiscard]] bool isSea(PlanPoint point) const;
    [[nodiscard]] bool isRiver(PlanPoint point) const;
    [[nodiscard]] bool isDry(PlanPoint point) const { return !isSea(point) && !isRiver(point); }

    [[nodiscard]] PlanLine seaOutline() const;
    [[nodiscard]] PlanLine riverOutline() const;

    /// Where a point of a perfect grid comes to lie: straight downtown, winding farther out.
    [[nodiscard]] PlanPoint bend(PlanPoint point) const;

    /// A smooth curve between -1 and 1 with about one swing across the map.
    [[nodiscard]] double wave(std::string_view name, double along) const;

private:
    [[nodiscard]] double shoreAt(double y) const;
    [[nodiscard]] double riverAt(double x) const;

    Dice dice_;
};

}  // namespace Tovrane::MapService

/*
 * Decides which square of ground a map covers, then derives its roads, level and place groups. A
 * requested box is widened to its longer side; otherwise the roads are connected once to find the
 * frame, and again to keep those inside it. The network is built before the rest because the level
 * depends on its length and the places are grouped against it.
 */
#include "mapservice/builder/map_layout.hpp"

#include <algorithm>
#include <cmath>

namespace Tovrane::MapService {
namespace {

// Metres.
constexpr double kLargestSide = 14'000;
// A floor for tiny networks: without it the frame would shrink to almost nothing when the roads
// span hardly any ground.
constexpr double kSmallestSide = 500;
constexpr double kDensityCell = 2'000;

/// Room around the outermost roads, so that what stands on them is not at the picture's very edge.
constexpr double kMargin = 1.01;

/// Kilometres of road from which a city is of level 2, 3 and so on.
constexpr std::array kLevelThresholds{150, 400, 650, 900, 1200, 1600};

/// The middle of the most densely built stretch of a region.
LatLon densestSpot(const Line& points) {
    const GeoBox cell = GeoBox::square(points.front(), kDensityCell);
    const double height = cell.north - cell.south;
    const double width = cell.east - cell.west;
    std::map<std::pair<long, long>, int> counts;
    for (const LatLon point : points) {
        // Rounding puts a point in the cell whose centre is nearest, so row and column times the
        // cell's size give that centre back.
        ++counts[{std::lround(point.lat / height), std::lround(point.lon / width)}];
    }
    const auto withNeighbours = [&](const auto& entry) {
        constexpr long kReach = 2;
        int sum = entry.second;
        for (long row = -kReach; row <= kReach; ++row) {
            for (long column = -kReach; column <= kReach; ++column) {
                const auto found = counts.find({entry.first.first + row, entry.first.second + column});
                sum += found == counts.end() ? 0 : found->second;
            }
        }
        return sum;
    };
    const auto [row, column] = std::ranges::max_element(counts, {}, withNeighbours)->first;
    return {static_cast<double>(row) * height, static_cast<double>(column) * width};
}

/// Moves `value` until the span of `size` around it lies between the bounds, or is centred on them.
double keepWithin(double value, double size, double low, double high) {
    // The first case also shields clamp, whose lower bound must not exceed its upper one. With a
    // size of 4, the value 9 becomes 8 between 0 and 10, and 1.5 between 0 and 3.
    return high - low <= size ? (low + high) / 2 : std::clamp(value, low + size / 2, high - size / 2);
}

RoadNetwork roadsIn(const CitySource& source, const GeoBox& area) {
    RoadNetwork network = area.hasArea() ? RoadNetwork::connect(source.roads, area) : RoadNetwork{};
    if (network.nodes.empty()) throw BuildError("no drivable road lies inside the box");
    return network;
}

GeoBox frameRoads(const CitySource& source, LatLon cityCentre) {
    const Line points = roadsIn(source, source.extent).positions();
    const GeoBox bounds = GeoBox::around(points);
    const double side = std::max({bounds.widthInMetres(), bounds.heightInMetres(), kSmallestSide}) * kMargin;
    if (side <= kLargestSide) return GeoBox::square(bounds.centre(), side);
    const LatLon wanted = bounds.contains(cityCentre) ? cityCentre : densestSpot(points);
    // Made only to learn how many degrees the largest side spans here; the final box is centred
    // anew, shifted so that it does not run past the roads while there are more on the other side.
    const GeoBox box = GeoBox::square(wanted, kLargestSide);
    return GeoBox::square({keepWithin(wanted.lat, box.north - box.south, bounds.south, bounds.north),
                           keepWithin(wanted.lon, box.east - box.west, bounds.west, bounds.east)},
                          kLargestSide);
}

}  // namespace

MapLayout MapLayout::make(const CitySource& source, const CityPlan& plan) {
    MapLayout map;
    map.city = plan.city;
    map.box = plan.box ? GeoBox::square(plan.box->centre(),
                                        std::max(plan.box->widthInMetres(), plan.box->heightInMetres()))
                       : frameRoads(source, plan.city.position);
    // The box may reach beyond the extent, but roads are taken only from where the data is
    // complete.
    map.network = roadsIn(source, map.box.intersection(source.extent));
    if (plan.pinnedWay) map.network.pinWay(plan.pinnedWay->index, plan.pinnedWay->position);
    const double kilometres = map.network.lengthInMetres() / 1000;
    // Each threshold reached adds one: 700 km passes 150, 400 and 650, which raises the level from
    // 1 to 4. Exactly 150 km is enough for level 2.
    map.level += static_cast<int>(
        std::ranges::count_if(kLevelThresholds, [&](int threshold) { return kilometres >= threshold; }));
    map.groups = groupPlaces(map.network, source.places, plan.landmarks);
    return map;
}

}  // namespace Tovrane::MapService

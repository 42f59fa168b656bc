/*
 * Converts between degrees and the world plane and answers questions about the map's roads and
 * places, without changing the map.
 */
#include "citymap/map/city_map.hpp"

#include <algorithm>

namespace Tovrane {

Vec2 CityMap::toWorld(double lat, double lon) const {
    // The south-west corner becomes (0, 0). With xmin 10 and lonFactor 100, longitude 10.5 gives x
    // 50; the subtraction is done in double, before the cut to float.
    return {static_cast<float>((lon - xmin) * lonFactor), static_cast<float>((lat - ymin) * latFactor)};
}

Vec2 CityMap::toLonLat(double x, double y) const {
    return {static_cast<float>(x / lonFactor + xmin), static_cast<float>(y / latFactor + ymin)};
}

bool CityMap::isInBorders(double lat, double lon) const {
    // Points exactly on the border count as outside.
    return xmin < lon && lon < xmax && ymin < lat && lat < ymax;
}

std::span<const MapPoint> CityMap::places(std::string_view group) const {
    const auto found = POIs.find(group);
    return found == POIs.end() ? std::span<const MapPoint>() : found->second;
}

std::string CityMap::getWayNameFor(double lat, double lon) const {
    constexpr double kBeyondAnyNode = 100000;  // degrees
    double best = kBeyondAnyNode;
    int way = MapPoint::kNoWay;
    for (const WayNode& node : wayNodes) {
        // A nearer node without a road is passed over; of two equally near the first wins.
        if (const double distance = dist(lat, lon, node); distance < best && node.belongsTo >= 0) {
            best = distance;
            way = node.belongsTo;
        }
    }
    return way < 0 ? std::string() : ways[way].name;
}

int CityMap::getThickestRoad(const WayNode& node) const {
    int lanes = node.lanesHere;
    // One step only: with 2 lanes here and neighbours of 1 and 4 the result is 4.
    for (const WayConnection& connection : node.neighbours) {
        lanes = std::max(lanes, wayNodes[connection.to].lanesHere);
    }
    return lanes;
}

}  // namespace Tovrane

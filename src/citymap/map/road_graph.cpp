#include "citymap/map/road_graph.hpp"

#include "citymap/map/city_map.hpp"
#include "engine/log.hpp"

#include <algorithm>
#include <cmath>

namespace Tovrane {
namespace {

/// Positions are whole thousandths of a world unit, cut toward zero.
float onGrid(double worldUnits) {
    constexpr double kStepsPerUnit = 1000;
    constexpr double kFarthest = 2e6;  // keeps distances finite on a damaged map
    return static_cast<float>(std::trunc(std::clamp(worldUnits, -kFarthest, kFarthest) * kStepsPerUnit) /
                              kStepsPerUnit);
}

Engine::PointGraph::Arrays scan(const CityMap& map) {
    Engine::PointGraph::Arrays arrays;
    arrays.positions.reserve(map.wayNodes.size());
    arrays.firstEdge.reserve(map.wayNodes.size() + 1);
    for (const WayNode& node : map.wayNodes) {
        arrays.positions.push_back(
            {onGrid((node.lon - map.xmin) * map.lonFactor), onGrid((node.lat - map.ymin) * map.latFactor)});
        for (const WayConnection& connection : node.neighbours) {
            // The reader takes no connection to a node that the map lacks; a map made otherwise may.
            if (connection.to < 0 || connection.to >= std::ssize(map.wayNodes)) {
                Log::info("incorrect to id!! {}", connection.to);
                Log::info("incorrecto to id!! {}", connection.to);
                continue;
            }
            arrays.edges.push_back({static_cast<Engine::NodeId>(connection.to), connection.cost});
        }
        arrays.firstEdge.push_back(static_cast<std::uint32_t>(arrays.edges.size()));
    }
    return arrays;
}

}  // namespace

RoadGraph::RoadGraph(const CityMap& map) : PointGraph(scan(map)) {}

Vec2 RoadGraph::nearestPosition(Vec2 point) const {
    const auto node = nearest(point);
    return node ? position(*node) : point;
}

}  // namespace Tovrane

#pragma once

#include "engine/point_graph.hpp"

namespace Tovrane {

struct CityMap;

/// The city's roads as the path search sees them. Node i is road node i.
class RoadGraph : public Engine::PointGraph {
public:
    RoadGraph() = default;
    explicit RoadGraph(const CityMap& map);

    /// Where the road node nearest to `point` lies; `point` itself on a map without roads.
    Vec2 nearestPosition(Vec2 point) const;
};

}  // namespace Tovrane

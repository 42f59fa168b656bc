#pragma once

#include "mapservice/builder/city_source.hpp"

#include <cstdint>

namespace Tovrane::MapService {

/// The largest connected part of a city's roads. Every link has one back, so every node reaches every other.
struct RoadNetwork {
    struct Link {
        int to = 0;
        /// Decimetres of motorway that take as long.
        std::uint32_t cost = 0;
        /// Against the traffic of a one-way street.
        bool wrongWay = false;
    };

    struct Node {
        /// Already rounded to single precision, as the game reads it.
        LatLon position;
        std::vector<Link> links;
        /// The last way that lists the node, which gives it its address.
        int way = -1;
        /// A main road leaves the area here.
        bool isGateway = false;
    };

    struct Way {
        std::string name;
        RoadClass roadClass = RoadClass::Minor;
        int lanes = 1;
        std::vector<int> nodes;
    };

    std::vector<Node> nodes;
    /// Every one has a name.
    std::vector<Way> ways;

    /// Of what lies inside `area`; empty when no road does.
    static RoadNetwork connect(const std::vector<Road>& roads, const GeoBox& area);

    [[nodiscard]] Line positions() const;
    [[nodiscard]] double lengthInMetres() const;

    /// Makes way number `index` the street nearest to `position`, splitting ways if there are too few.
    void pinWay(int index, LatLon position);
};

}  // namespace Tovrane::MapService

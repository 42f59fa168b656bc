#pragma once

#include "citymap/map/city_header_data.hpp"
#include "citymap/map/map_point.hpp"
#include "engine/vec2.hpp"

#include <cmath>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrane {

/// A directed edge from the node that holds it.
struct WayConnection {
    int to = 0;              ///< index into `CityMap::wayNodes`
    std::uint32_t cost = 0;  ///< already tripled against a one-way street
};

/// A road node. Its id is its index in `CityMap::wayNodes`.
struct WayNode {
    double lat = 0;
    double lon = 0;
    int lanesHere = 0;                 ///< of the widest road through it
    int belongsTo = MapPoint::kNoWay;  ///< the last road in `CityMap::ways` that lists it
    std::vector<WayConnection> neighbours;
};

/// A named road.
struct Way {
    std::string name;
    int lanes = 1;
    std::vector<int> nodes;  ///< indexes into `CityMap::wayNodes`
};

/// What a city's map file holds, and the mapping between degrees and the world plane.
struct CityMap {
    /// Every city's box is stretched to this many world units, whatever its real proportions.
    static constexpr float kWidth = 198.f;
    static constexpr float kHeight = 200.f;

    Vec2 toWorld(double lat, double lon) const;
    /// x is the longitude, y the latitude.
    Vec2 toLonLat(double x, double y) const;
    bool isInBorders(double lat, double lon) const;

    /// Empty when the map lacks the group.
    std::span<const MapPoint> places(std::string_view group) const;
    /// The name of the road at the nearest node that has one; empty when none has.
    std::string getWayNameFor(double lat, double lon) const;
    /// The most lanes at the node or at any node that it leads to.
    int getThickestRoad(const WayNode& node) const;

    /// In plain degrees: one of longitude counts as much as one of latitude.
    template <class Place>
    static double dist(double lat, double lon, const Place& place) {
        return std::sqrt((lat - place.lat) * (lat - place.lat) + (lon - place.lon) * (lon - place.lon));
    }

    double xmin = 0;       ///< west, degrees
    double ymin = 0;       ///< south
    double xmax = 0;       ///< east
    double ymax = 0;       ///< north
    double lonFactor = 1;  ///< world units per degree
    double latFactor = 1;
    CityHeaderData cityHeaderData;
    std::vector<WayNode> wayNodes;
    std::vector<Way> ways;
    std::map<std::string, std::vector<MapPoint>, std::less<>> POIs;
};

}  // namespace Tovrane

#pragma once

#include <string>

namespace Tovrane {

/// A place of the city map: a hospital, a park, a shop.
struct MapPoint {
    static constexpr int kNoWay = -1;

    double lat = 0;
    double lon = 0;
    int id = 0;
    std::string name;
    int wayidx = kNoWay;  ///< its road in `CityMap::ways`; not saved with a building

    bool operator==(const MapPoint&) const = default;
};

}  // namespace Tovrane

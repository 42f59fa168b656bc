#pragma once

#include "mapservice/builder/geo.hpp"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tovrane::MapService {

/// Why no map can be made, in one line for whoever asked.
class BuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// From the slowest to the fastest.
enum class RoadClass { Minor, Tertiary, Secondary, Primary, Motorway };

struct Road {
    std::string name;
    RoadClass roadClass = RoadClass::Minor;
    int lanes = 1;
    /// Traffic follows the order of the points.
    bool oneWay = false;
    /// Roads meet where they share a point.
    Line points;
};

enum class AreaKind { Park, Water };

struct Area {
    AreaKind kind = AreaKind::Park;
    /// Outer and inner rings alike, filled by the even-odd rule.
    std::vector<Line> rings;
};

struct Place {
    std::string group;
    /// May be empty.
    std::string name;
    LatLon position;
};

using Tags = std::map<std::string, std::string, std::less<>>;

/// A city, town or village.
struct Settlement {
    std::string id;
    std::string name;
    LatLon position;
    /// What a map's header tells of it: translated names, country, region, population.
    Tags tags;
};

/// The raw geography of a city, whether read from an extract or made up.
struct CitySource {
    /// Where the data is complete. Roads and shores may run past it.
    GeoBox extent;
    std::vector<Road> roads;
    std::vector<Area> areas;
    /// Rivers and canals that have a course but no banks.
    std::vector<Line> streams;
    std::vector<Place> places;
    /// The most important first.
    std::vector<Settlement> settlements;
    /// Printed on the pictures.
    std::string credit;
};

}  // namespace Tovrane::MapService

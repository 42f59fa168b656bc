#pragma once

#include "citymap/map/city_map.hpp"
#include "mapservice/builder/geo.hpp"

#include <filesystem>
#include <map>
#include <string>

namespace Tovrane::Testing {

/// Writes OpenStreetMap XML on a sheet of squared paper. Tags are given as "key=value|key=value".
class OsmDocument {
public:
    /// In squares, from the south-west corner.
    struct Spot {
        double x;
        double y;
    };

    /// A square is about 111 metres wide and high.
    static MapService::LatLon at(Spot spot) { return {60 + spot.y * 0.001, 10 + spot.x * 0.002}; }

    /// Residential streets on every line of a square this many squares wide.
    static OsmDocument grid(int size);

    /// The same spot is always the same node. Ids need more than 32 bits.
    long node(Spot spot, const std::string& tags = {});
    long way(const std::vector<Spot>& spots, const std::string& tags = {});
    void relation(const std::vector<long>& ways, const std::string& tags);
    void setBounds(Spot southWest, Spot northEast);

    /// With the ways ahead of their nodes, which is allowed but unusual.
    std::string xml() const;

private:
    std::map<std::pair<double, double>, long> nodeIds_;
    long lastId_ = 5'000'000'000;
    std::string bounds_;
    std::string nodes_;
    std::string others_;
};

/// Reads a map as the game does; any failure fails the test.
CityMap loadMap(const std::filesystem::path& file);

/// Checks what the game counts on in every map.
void expectPlayable(const CityMap& map);

}  // namespace Tovrane::Testing

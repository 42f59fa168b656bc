#pragma once

#include "mapservice/builder/place_groups.hpp"

namespace Tovrane::MapService {

/// The map-data version: in every map's header, and the folder that the maps are served from.
inline constexpr std::string_view kMapVersion = "1.1mob";

/// A way that the game's story refers to by its number.
struct PinnedWay {
    int index = 0;
    LatLon position;
};

/// What to make of a source.
struct CityPlan {
    /// Its position is where the map is centred when the roads reach farther than a map can hold.
    Settlement city;
    /// Widened to a square. Without it the map frames the road network.
    std::optional<GeoBox> box;
    std::vector<Place> landmarks;
    std::optional<PinnedWay> pinnedWay;
};

/// Everything that goes into a map file.
struct MapLayout {
    Settlement city;
    /// Square on the ground.
    GeoBox box;
    /// 1 (a small town) to 7.
    int level = 1;
    RoadNetwork network;
    std::vector<PlaceGroup> groups;

    /// Throws `BuildError` when no road lies in the box.
    static MapLayout make(const CitySource& source, const CityPlan& plan);

    [[nodiscard]] std::string toXml() const;
};

/// Fit for an attribute's value: escaped, without control characters and broken UTF-8.
std::string xmlEscaped(std::string_view text);

/// The `city` element that heads a map file and makes up the server's answers.
std::string cityElement(const Settlement& city);

}  // namespace Tovrane::MapService

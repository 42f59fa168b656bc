#pragma once

#include "mapservice/builder/road_network.hpp"

#include <array>
#include <string_view>

namespace Tovrane::MapService {

/// A kind of place that the game asks a map for.
struct PlaceKind {
    std::string_view group;
    /// Follows the street's name in the name of a place that has none.
    std::string_view noun;
    int fewest;
    int most;
};

/// The player owns, and pays for, every station on the map; the other groups are where incidents happen.
inline constexpr std::array<PlaceKind, 17> kPlaceKinds{{
    {"police", "Police Station", 2, 5},
    {"hospital", "Hospital", 2, 4},
    {"fire_station", "Fire Station", 2, 5},
    {"park", "Park", 4, 120},
    {"building", "Building", 16, 200},
    {"school", "School", 5, 80},
    {"bank", "Bank", 5, 80},
    {"shop", "Market", 12, 160},
    {"restaurant", "Diner", 10, 120},
    {"bar", "Tavern", 6, 80},
    {"fuel", "Gas Station", 5, 60},
    {"hotel", "Hotel", 4, 60},
    {"pharmacy", "Pharmacy", 4, 60},
    {"station", "Station", 3, 40},
    {"industrial", "Works", 4, 40},
    {"church", "Church", 4, 60},
    {"parking", "Parking Lot", 6, 80},
}};

struct PlaceGroup {
    struct Entry {
        std::string name;
        int node = 0;
    };

    std::string name;
    std::vector<Entry> places;
};

/// One group for each of `kPlaceKinds`, then "spawnpoint". A landmark is always kept, wherever it lies.
std::vector<PlaceGroup> groupPlaces(const RoadNetwork& network, const std::vector<Place>& places,
                                    const std::vector<Place>& landmarks);

}  // namespace Tovrane::MapService

#pragma once

#include "engine/vec2.hpp"

#include <string>

/// A hand-made town for tests: 33 × 33 crossings about 6.2 world units apart that fill the whole map, every
/// street two-way. Rows are "Street 0" (south) to "Street 32"; columns are "Avenue 0" (west) to "Avenue 32".
///
/// Its places stand on crossings (column, row): police (8, 8) and (24, 24), hospital (16, 8), fire_station
/// (8, 24), park (16, 16), a spawnpoint in the middle of each edge, 49 of building, and two of every other
/// group.
namespace Tovrane::Testing::GridTown {

inline constexpr int kBlocks = 32;
inline constexpr double kWest = 10;
inline constexpr double kSouth = 50;
inline constexpr double kSpan = 0.125;  ///< degrees, both ways
inline constexpr int kCityLevel = 3;

/// The world position of a crossing.
Engine::Vec2 crossing(int column, int row);

/// The town's map file.
std::string xml(const std::string& cityId = "gridtown");

/// Stores the map file and makes it the current city, so that `CityData::LoadMapOpt` finds it.
void install(const std::string& cityId = "gridtown");

}  // namespace Tovrane::Testing::GridTown

#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Tovrane {

struct CityMap;

using MapFailureHandler = std::function<void(const std::string& failure)>;

/// Streams a map file into an empty `map`.
///
/// Every failure goes to `onFailure`. One among the nodes ends the nodes, one in a road skips that road or
/// road node, any other ends the reading. Whatever the file holds, every index in `map` is in range
/// afterwards.
void readCityMap(const std::filesystem::path& file, CityMap& map, const MapFailureHandler& onFailure);

}  // namespace Tovrane

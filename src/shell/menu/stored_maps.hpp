#pragma once

#include <string>
#include <vector>

#include "engine/routine.hpp"

/// Upkeep of the downloaded cities.
namespace Tovrane::StoredMaps {

std::vector<std::string> ids();

/// Whether the map was made for another version of the map data. One that cannot be read counts as outdated.
bool isOutatedMap(const std::string& cityId);

/// Where the city's map data come from, as its small picture tells; empty when the picture tells nothing.
/// The picture also shows it in a corner, which a screen that crops the picture may cut off.
std::string mapCredit(const std::string& cityId);

/// Deletes the map, its pictures and its free game. Throws when a file cannot be deleted.
void deleteMapFiles(const std::string& cityId);

/// Downloads the city anew. Its free game goes with the old map, so both stay if the download fails.
Engine::Routine updateMap(std::string cityId);

/// True, after offering the update to the player, when the map is outdated.
bool offerUpdateIfOutdated(const std::string& cityId);

}  // namespace Tovrane::StoredMaps

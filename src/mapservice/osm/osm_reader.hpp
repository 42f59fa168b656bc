#pragma once

#include "mapservice/builder/city_source.hpp"

#include <filesystem>

namespace Tovrane::MapService {

/// Reads an OpenStreetMap extract (.osm.pbf or .osm). Its objects may come in any order and refer to others
/// that it lacks. `extent` holds over the file's own. Throws `BuildError` for a file that is missing, damaged
/// or without roads.
CitySource readExtract(const std::filesystem::path& file, std::optional<GeoBox> extent = {});

/// What an extract's header says it covers, if it can be read and says so.
std::optional<GeoBox> readExtent(const std::filesystem::path& file);

/// The settlements in an OSM XML document, the most important first. Throws `BuildError` for anything else.
std::vector<Settlement> readSettlements(const std::string& xml);

}  // namespace Tovrane::MapService

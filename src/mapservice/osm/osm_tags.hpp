#pragma once

#include "mapservice/builder/city_source.hpp"

namespace osmium {
class TagList;
}

// What OpenStreetMap's tags mean for a map.

namespace Tovrane::MapService {

/// Nothing for a way that cars do not drive on.
std::optional<Road> roadOf(const osmium::TagList& tags, const Line& points);

std::optional<AreaKind> areaKindOf(const osmium::TagList& tags);

/// Empty for what belongs to no place group.
std::string_view placeGroupOf(const osmium::TagList& tags);

bool isStream(const osmium::TagList& tags);

/// Nothing unless the tags are those of a named city, town or village. The id and position are left unset.
std::optional<Settlement> settlementOf(const osmium::TagList& tags);

/// Cities before towns before villages, and among those the most populous first.
bool isMoreImportant(const Settlement& a, const Settlement& b);

/// The Overpass QL statements that select, in the query's box, whatever the functions above accept.
std::string overpassSelection();

}  // namespace Tovrane::MapService

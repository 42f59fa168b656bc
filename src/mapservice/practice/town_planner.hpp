#pragma once

#include "mapservice/builder/city_source.hpp"

namespace Tovrane::MapService {

/// Makes up a town in and around `box`, `blocks` city blocks wide, from nothing but `seed`.
CitySource planTown(std::string_view seed, const GeoBox& box, int blocks);

}  // namespace Tovrane::MapService

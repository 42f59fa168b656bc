#pragma once

#include "mapservice/builder/map_layout.hpp"

namespace Tovrane::MapService {

/// Square PNG files, north up.
struct MapPictures {
    /// Exactly the map's box.
    std::string main;
    /// Three times the box around the same centre, at half the pixels, dimmed and fading out.
    std::string surroundings;
    /// The main picture at a quarter of the pixels.
    std::string preview;
};

/// Safe on any thread. Qt has no fonts without a `QGuiApplication`: the source's credit is then only in the
/// files' metadata, not lettered on them too.
MapPictures drawPictures(const CitySource& source, const MapLayout& map, int size);

}  // namespace Tovrane::MapService

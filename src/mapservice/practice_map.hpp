#pragma once

#include "mapservice/builder/city_builder.hpp"

namespace Tovrane::MapService {

/// The size of a made-up town.
struct PracticeTown {
    /// About a thousand road nodes, made in a few milliseconds.
    static constexpr int kTiny = 12;
    static constexpr int kPlayable = 72;
    /// Just over 100,000 road nodes.
    static constexpr int kHuge = 360;

    /// City blocks along a side of the map; at least `kTiny`.
    int blocks = kTiny;
    /// Pixels along a side of the main picture; 0 for no pictures.
    int pictureSize = 0;
};

/// A town that depends on nothing but the id and the size. A campaign city keeps its name and its place on
/// the globe.
CityFiles buildPracticeMap(std::string_view id, PracticeTown town = {}, const Progress& progress = {});

/// Stores it as a download would, with the map file at `mapsFolder`/`id`.xml.
void writePracticeMap(const std::filesystem::path& mapsFolder, std::string_view id, PracticeTown town = {});

}  // namespace Tovrane::MapService

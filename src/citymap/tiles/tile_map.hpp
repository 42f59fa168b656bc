#pragma once

#include "engine/vec2.hpp"

#include <string>

namespace Tovrane {

/// One tile of a web map, in the usual Web Mercator numbering.
struct TileMap {
    /// The column (x) and row (y) in which a point lies, with their fractions.
    static Vec2 WorldToTilePos(double lon, double lat, int zoom);

    struct LonLat {
        double lon;
        double lat;
    };
    /// A tile's north-west corner.
    static LonLat TileToWorldPos(int column, int row, int zoom);

    /// "zoom/column/row.png": its place below the tile server's address, and below the data folder.
    std::string relativePath() const;

    int x = 0;
    int y = 0;
    int zoom = 0;
    Vec2 southWest;  ///< world positions
    Vec2 northEast;
    int loadTry = 0;
    bool isVisible = false;
    bool isLoaded = false;
};

}  // namespace Tovrane

/*
 * Converts between longitude and latitude in degrees and Web Mercator tile numbers, with 2^zoom
 * tiles along each axis and rows counted southward from the north.
 */
#include "citymap/tiles/tile_map.hpp"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

namespace Tovrane {
namespace {

using std::numbers::pi;
constexpr double kHalfTurn = 180;  // degrees

}  // namespace

Vec2 TileMap::WorldToTilePos(double lon, double lat, int zoom) {
    const double tiles = std::exp2(zoom);
    // This is 0 at the equator, which puts it in the middle row: 2048 at zoom 12.
    const double mercator = std::asinh(std::tan(lat * pi / kHalfTurn));
    return {static_cast<float>((lon / kHalfTurn + 1) / 2 * tiles),
            static_cast<float>((1 - mercator / pi) / 2 * tiles)};
}

TileMap::LonLat TileMap::TileToWorldPos(int column, int row, int zoom) {
    const double tiles = std::exp2(zoom);
    return {(2 * column / tiles - 1) * kHalfTurn,
            std::atan(std::sinh(pi - 2 * pi * row / tiles)) * kHalfTurn / pi};
}

std::string TileMap::relativePath() const {
    return fmt::format("{}/{}/{}.png", zoom, x, y);
}

}  // namespace Tovrane

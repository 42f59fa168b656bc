#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Tovrane::MapService {

/// Degrees.
struct LatLon {
    double lat = 0;
    double lon = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads a defaulted comparison
    auto operator<=>(const LatLon&) const = default;
};

using Line = std::vector<LatLon>;

/// Degrees. Never spans the antimeridian.
struct GeoBox {
    double west = 0;
    double south = 0;
    double east = 0;
    double north = 0;

    /// The box that is `side` metres wide and high on the ground.
    static GeoBox square(LatLon centre, double side);
    static GeoBox around(const Line& points);
    /// Reads "W,S,E,N"; nothing unless that is a box on the globe with an area.
    static std::optional<GeoBox> parse(std::string_view text);

    [[nodiscard]] bool hasArea() const { return west < east && south < north; }
    [[nodiscard]] LatLon centre() const { return {(south + north) / 2, (west + east) / 2}; }
    /// Strictly inside, as the game tests it.
    [[nodiscard]] bool contains(LatLon point) const {
        return west < point.lon && point.lon < east && south < point.lat && point.lat < north;
    }
    [[nodiscard]] double widthInMetres() const;
    [[nodiscard]] double heightInMetres() const;
    [[nodiscard]] GeoBox intersection(const GeoBox& other) const;
    [[nodiscard]] GeoBox scaled(double factor) const;
    /// The point at these fractions of the width and height, from the south-west corner.
    [[nodiscard]] LatLon at(double across, double up) const;
};

/// Metres, on a flat earth: good to a thousandth within a city.
double distance(LatLon from, LatLon to);

LatLon between(LatLon from, LatLon to, double fraction);

/// By the even-odd rule, so that a ring inside a ring is a hole.
bool ringsContain(const std::vector<Line>& rings, LatLon point);

}  // namespace Tovrane::MapService

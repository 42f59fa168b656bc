/*
 * Does the map's arithmetic in degrees and metres. A degree of latitude has one fixed length,
 * while a degree of longitude shrinks with the cosine of the latitude, taken at the centre for
 * boxes and halfway for distances. Boxes are plain values: no points, or two boxes that do not
 * meet, yield one without area, which hasArea detects.
 */
#include "mapservice/builder/geo.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace Tovrane::MapService {
namespace {

constexpr double kMetresPerDegree = 111'195;

double metresPerDegreeOfLongitude(double lat) {
    return kMetresPerDegree * std::cos(lat * std::numbers::pi / 180);
}

}  // namespace

GeoBox GeoBox::square(LatLon centre, double side) {
    const double halfHeight = side / 2 / kMetresPerDegree;
    // At latitude 60 a degree of longitude is half as long as one of latitude, so a square of
    // 1,000 m spans about 0.009 degrees of latitude and 0.018 of longitude.
    const double halfWidth = side / 2 / metresPerDegreeOfLongitude(centre.lat);
    return {centre.lon - halfWidth, centre.lat - halfHeight, centre.lon + halfWidth, centre.lat + halfHeight};
}

GeoBox GeoBox::around(const Line& points) {
    if (points.empty()) return {};
    const auto [west, east] = std::ranges::minmax(points, {}, &LatLon::lon);
    const auto [south, north] = std::ranges::minmax(points, {}, &LatLon::lat);
    return {west.lon, south.lat, east.lon, north.lat};
}

std::optional<GeoBox> GeoBox::parse(std::string_view text) {
    std::array<double, 4> values{};
    for (double& value : values) {
        // The last field takes all the remaining text, so that a fifth value is refused: in
        // "1,2,3,4,5" it is "4,5", and the number ends before the field does. With too few values
        // a later field is empty, which from_chars reports as an error.
        const bool isLast = &value == &values.back();
        const std::string_view field = isLast ? text : text.substr(0, text.find(','));
        const auto [end, error] = std::from_chars(field.begin(), field.end(), value);
        if (error != std::errc{} || end != field.end()) return std::nullopt;
        text.remove_prefix(std::min(field.size() + 1, text.size()));
    }
    const GeoBox box{values[0], values[1], values[2], values[3]};
    if (!box.hasArea() || box.west < -180 || box.east > 180 || box.south < -90 || box.north > 90) {
        return std::nullopt;
    }
    return box;
}

double GeoBox::widthInMetres() const {
    return (east - west) * metresPerDegreeOfLongitude(centre().lat);
}

double GeoBox::heightInMetres() const {
    return (north - south) * kMetresPerDegree;
}

GeoBox GeoBox::intersection(const GeoBox& other) const {
    return {std::max(west, other.west), std::max(south, other.south), std::min(east, other.east),
            std::min(north, other.north)};
}

GeoBox GeoBox::scaled(double factor) const {
    // With a factor of 3 the corners lie at the fractions -1 and 2, outside the box, and the
    // centre stays where it was.
    const LatLon low = at((1 - factor) / 2, (1 - factor) / 2);
    const LatLon high = at((1 + factor) / 2, (1 + factor) / 2);
    return {low.lon, low.lat, high.lon, high.lat};
}

LatLon GeoBox::at(double across, double up) const {
    return {std::lerp(south, north, up), std::lerp(west, east, across)};
}

double distance(LatLon from, LatLon to) {
    const double north = (to.lat - from.lat) * kMetresPerDegree;
    const double east = (to.lon - from.lon) * metresPerDegreeOfLongitude((from.lat + to.lat) / 2);
    return std::sqrt(north * north + east * east);
}

LatLon between(LatLon from, LatLon to, double fraction) {
    return {std::lerp(from.lat, to.lat, fraction), std::lerp(from.lon, to.lon, fraction)};
}

bool ringsContain(const std::vector<Line>& rings, LatLon point) {
    bool inside = false;
    for (const Line& ring : rings) {
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const LatLon a = ring[i];
            const LatLon b = ring[(i + 1) % ring.size()];
            // An edge counts only if its ends lie on different sides of the point's latitude, an
            // end exactly level with it counting as below. Level edges are thus skipped, which
            // keeps the division from being by zero, and a crossing through a shared corner is not
            // counted twice.
            if ((a.lat > point.lat) != (b.lat > point.lat) &&
                point.lon < between(a, b, (point.lat - a.lat) / (b.lat - a.lat)).lon) {
                inside = !inside;
            }
        }
    }
    return inside;
}

}  // namespace Tovrane::MapService

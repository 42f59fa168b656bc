#include "mapservice/osm/shores.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace Tovrane::MapService {
namespace {

// Shares of the dry land that may end up under water (bridges, tunnels) before the shore counts as broken.
constexpr double kSeaTolerance = 0.4;
constexpr double kLakeTolerance = 0.1;

/// Each doubles the number of ways to tell water from land.
constexpr std::size_t kMostOpenBanks = 6;

constexpr double kSides = 4;

bool isClosed(const Line& line) {
    return line.front() == line.back();
}

/// Joins lines end to end into the longest chains.
std::vector<Line> joined(std::vector<Line> lines, bool mayReverse) {
    std::erase_if(lines, [](const Line& line) { return line.size() < 2; });
    std::multimap<LatLon, std::size_t> byEnd;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        byEnd.emplace(lines[i].front(), i);
        byEnd.emplace(lines[i].back(), i);
    }
    // A line that has been taken is left empty.
    const auto takeFrom = [&](LatLon point, bool atItsEnd) {
        for (auto [entry, last] = byEnd.equal_range(point); entry != last; ++entry) {
            Line& line = lines[entry->second];
            if (!line.empty() && (mayReverse || (atItsEnd ? line.back() : line.front()) == point)) {
                if (line.front() != point) std::ranges::reverse(line);
                return std::exchange(line, {});
            }
        }
        return Line{};
    };
    std::vector<Line> chains;
    for (Line& line : lines) {
        if (line.empty()) continue;
        Line chain = std::exchange(line, {});
        for (const bool backwards : {false, true}) {
            for (Line next; !isClosed(chain) && !(next = takeFrom(chain.back(), backwards)).empty();) {
                chain.insert(chain.end(), next.begin() + 1, next.end());
            }
            std::ranges::reverse(chain);
        }
        chains.push_back(std::move(chain));
    }
    return chains;
}

/// The nearest point of the box's edge, counted in sides, clockwise from the north-west corner.
double edgePosition(const GeoBox& box, LatLon point) {
    const double x = std::clamp((point.lon - box.west) / (box.east - box.west), 0.0, 1.0);
    const double y = std::clamp((point.lat - box.south) / (box.north - box.south), 0.0, 1.0);
    const std::array<std::pair<double, double>, 4> distanceAndPosition{
        {{1 - y, x}, {1 - x, 2 - y}, {y, 3 - x}, {x, 3 + y}}};
    return std::ranges::min(distanceAndPosition).second;
}

LatLon edgePoint(const GeoBox& box, double position) {
    const std::array corners{box.at(0, 1), box.at(1, 1), box.at(1, 0), box.at(0, 0)};
    const auto side = static_cast<std::size_t>(position);
    return between(corners.at(side % 4), corners.at((side + 1) % 4), position - static_cast<double>(side));
}

/// The stretch of the segment that is inside the box, as fractions of it (Liang and Barsky).
std::optional<std::pair<double, double>> stretchInside(const GeoBox& box, LatLon from, LatLon to) {
    double enter = 0;
    double leave = 1;
    const auto narrow = [&](double start, double end, double low, double high) {
        if (start == end) return low < start && start < high;
        const double atLow = (low - start) / (end - start);
        const double atHigh = (high - start) / (end - start);
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
        return enter < leave;
    };
    if (narrow(from.lon, to.lon, box.west, box.east) && narrow(from.lat, to.lat, box.south, box.north)) {
        return std::pair(enter, leave);
    }
    return std::nullopt;
}

/// Appends the pieces of a chain that lie inside the box.
void appendCrossings(const GeoBox& box, Line chain, std::vector<Line>& crossings) {
    if (isClosed(chain)) {
        // Begun outside, a ring is not cut at its own start.
        chain.pop_back();
        // Not std::ranges::rotate, which clang 14 cannot build with the library of GCC 12.
        const auto outside = std::ranges::find_if(chain, [&](LatLon point) { return !box.contains(point); });
        std::rotate(chain.begin(), outside, chain.end());
        chain.push_back(chain.front());
    }
    bool isInside = false;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        if (const auto stretch = stretchInside(box, chain[i - 1], chain[i])) {
            if (!isInside) {
                crossings.push_back({between(chain[i - 1], chain[i], stretch->first)});
            }
            crossings.back().push_back(between(chain[i - 1], chain[i], stretch->second));
            isInside = box.contains(chain[i]);
        }
    }
}

/// Closes shores that have the water on their right by following the box's edge clockwise from where one
/// leaves to where the next comes in. A shore that stops short of the edge runs straight on to it.
std::vector<Line> closedAlongEdge(const GeoBox& box, std::vector<Line> shores) {
    std::vector<Line> rings;
    while (!shores.empty()) {
        Line ring = std::move(shores.back());
        shores.pop_back();
        for (bool isComplete = false; !isComplete;) {
            const double exit = edgePosition(box, ring.back());
            const auto wayTo = [&](const Line& shore) {
                return std::fmod(edgePosition(box, shore.front()) - exit + kSides, kSides);
            };
            const auto next = std::ranges::min_element(shores, {}, wayTo);
            isComplete = next == shores.end() || wayTo(ring) <= wayTo(*next);
            const double entry = exit + wayTo(isComplete ? ring : *next);
            ring.push_back(edgePoint(box, exit));
            for (int corner = static_cast<int>(exit) + 1; corner < entry; ++corner) {
                ring.push_back(edgePoint(box, corner));
            }
            ring.push_back(edgePoint(box, entry));
            if (!isComplete) {
                ring.insert(ring.end(), next->begin(), next->end());
                shores.erase(next);
            }
        }
        rings.push_back(std::move(ring));
    }
    return rings;
}

/// Joins coastlines across a missing way: a loose end inside the box goes on at the nearest loose start, if
/// that is nearer than the edge.
void bridgeGaps(const GeoBox& box, std::vector<Line>& chains) {
    for (Line& chain : chains) {
        while (!chain.empty() && !isClosed(chain) && box.contains(chain.back())) {
            double gap = distance(chain.back(), edgePoint(box, edgePosition(box, chain.back())));
            Line* nearest = nullptr;
            for (Line& other : chains) {
                if (!other.empty() && !isClosed(other) && box.contains(other.front()) &&
                    distance(chain.back(), other.front()) < gap) {
                    gap = distance(chain.back(), other.front());
                    nearest = &other;
                }
            }
            if (nearest == nullptr) break;
            const Line rest = nearest == &chain ? Line{chain.front()} : std::exchange(*nearest, {});
            chain.insert(chain.end(), rest.begin(), rest.end());
        }
    }
    std::erase(chains, Line{});
}

/// Positive when the ring runs anticlockwise.
double signedArea(const Line& ring) {
    double area = 0;
    for (std::size_t i = 1; i < ring.size(); ++i) {
        area += (ring[i - 1].lon - ring[i].lon) * (ring[i - 1].lat + ring[i].lat) / 2;
    }
    return area;
}

}  // namespace

std::vector<Line> closedRings(std::vector<Line> members) {
    std::vector<Line> rings = joined(std::move(members), true);
    std::erase_if(rings, [](const Line& ring) { return !isClosed(ring); });
    return rings;
}

double Shores::floodedShare(const std::vector<Line>& rings) const {
    const auto flooded =
        std::ranges::count_if(dryLand_, [&](LatLon point) { return ringsContain(rings, point); });
    return static_cast<double>(flooded) / static_cast<double>(std::max<std::size_t>(dryLand_.size(), 1));
}

std::vector<Line> Shores::sea(std::vector<Line> coastlines) const {
    std::vector<Line> chains = joined(std::move(coastlines), false);
    bridgeGaps(extent_, chains);
    std::vector<Line> islands;
    std::vector<Line> crossings;
    for (Line& chain : chains) {
        if (isClosed(chain) &&
            std::ranges::all_of(chain, [&](LatLon point) { return extent_.contains(point); })) {
            islands.push_back(std::move(chain));
        } else {
            appendCrossings(extent_, std::move(chain), crossings);
        }
    }
    std::vector<Line> rings = closedAlongEdge(extent_, std::move(crossings));
    const auto size = [](const Line& ring) { return std::abs(signedArea(ring)); };
    if (rings.empty() && !islands.empty() && signedArea(*std::ranges::max_element(islands, {}, size)) > 0) {
        rings.push_back({extent_.at(0, 0), extent_.at(0, 1), extent_.at(1, 1), extent_.at(1, 0)});
    }
    rings.insert(rings.end(), islands.begin(), islands.end());
    return floodedShare(rings) <= kSeaTolerance ? rings : std::vector<Line>{};
}

std::vector<Line> Shores::lake(std::vector<Line> members) const {
    std::vector<Line> rings;
    std::vector<std::vector<Line>> banks;
    for (Line& chain : joined(std::move(members), true)) {
        if (isClosed(chain)) {
            rings.push_back(std::move(chain));
        } else if (!extent_.contains(chain.front()) && !extent_.contains(chain.back())) {
            appendCrossings(extent_, std::move(chain), banks.emplace_back());
        }
    }
    std::erase(banks, std::vector<Line>{});
    if (banks.empty() || banks.size() > kMostOpenBanks) return rings;
    std::vector<Line> best;
    double leastFlooded = kLakeTolerance;
    for (unsigned reversed = 0; reversed < 1U << banks.size(); ++reversed) {
        std::vector<Line> shores;
        for (std::size_t bank = 0; bank < banks.size(); ++bank) {
            for (Line shore : banks[bank]) {
                if ((reversed >> bank & 1U) != 0) std::ranges::reverse(shore);
                shores.push_back(std::move(shore));
            }
        }
        std::vector<Line> water = closedAlongEdge(extent_, std::move(shores));
        water.insert(water.end(), rings.begin(), rings.end());
        if (const double flooded = floodedShare(water); flooded < leastFlooded) {
            leastFlooded = flooded;
            best = std::move(water);
        }
    }
    return best;
}

}  // namespace Tovrane::MapService

/*
 * Turns a city's places into the game's groups, where an entry is a name and the index of a road
 * node. groupPlaces makes one Grouper, runs gather for each kind in table order and gateways last.
 * Positions reach nodes through the StreetIndex, and districtCentres serves both to thin a group
 * out and to fill one up. The network must have at least one node, and its nodes must already know
 * their ways. The scatter angle runs on from group to group, so the order of the kinds influences
 * where added places land.
 */
#include "mapservice/builder/place_groups.hpp"

#include <fmt/format.h>
#include <nanoflann.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace Tovrane::MapService {
namespace {

using Entries = std::vector<PlaceGroup::Entry>;

constexpr double kFarthestFromRoad = 500;  // metres

// Shares of the network's width.
constexpr double kScatter = 0.05;
// Taken of the longer side: on a map 10,000 metres wide and high, gateways stand more than 1,200
// metres apart.
constexpr double kGatewaySpacing = 0.12;

constexpr int kFewestGateways = 4;
// A group whose limit is no higher than this is thinned by district, a larger one by even
// sampling. In the table only the limits of 4 and 5 are this small.
constexpr int kHandful = 8;
constexpr std::size_t kDistrictSamples = 1500;
constexpr int kDistrictRounds = 8;
constexpr double kGoldenAngle = 2.39996;  // radians: its multiples never line up

// Gives an iterator to the first of equally near items. For an empty range that is its end, which
// must not be dereferenced.
template <typename Range, typename PositionOf>
auto nearestOf(Range& range, LatLon target, PositionOf positionOf) {
    return std::ranges::min_element(range, {},
                                    [&](const auto& item) { return distance(positionOf(item), target); });
}

/// Finds the nearest node that a building can stand on, which a motorway is not.
class StreetIndex {
public:
    explicit StreetIndex(const RoadNetwork& network) {
        // The second pass is reached only if the first found nothing, as on a network of motorways
        // alone, so no node is entered twice.
        for (const bool motorwaysToo : {false, true}) {
            for (int i = 0; i < std::ssize(network.nodes); ++i) {
                const auto& node = network.nodes[i];
                if (motorwaysToo || network.ways[node.way].roadClass != RoadClass::Motorway) {
                    nodes_.push_back(i);
                    positions_.push_back(node.position);
                }
            }
            if (!nodes_.empty()) break;
        }
        // Degrees of longitude shrink with the cosine of the latitude: at 60 degrees one is half
        // as long as a degree of latitude. Without this factor the tree would overrate distances
        // east and west. One latitude serves the whole map.
        lonScale_ = std::cos(positions_.front().lat * std::numbers::pi / 180);
        // The tree refers back to this object and reads the points through it, so the object must
        // stay where it was built, with points and scale set beforehand.
        tree_.emplace(2, *this);
        tree_->buildIndex();
    }

    // What the tree finds is a position in nodes_, not a node number, hence the last lookup. The
    // squared distance is in scaled degrees, so callers that need metres measure again.
    [[nodiscard]] int nearest(LatLon point) const {
        const std::array query{point.lat, point.lon * lonScale_};
        std::uint32_t found = 0;
        double squaredDistance = 0;
        tree_->knnSearch(query.data(), 1, &found, &squaredDistance);
        return nodes_[found];
    }

    [[nodiscard]] const Line& positions() const { return positions_; }

    // What nanoflann asks of a point set.
    [[nodiscard]] std::size_t kdtree_get_point_count() const { return positions_.size(); }
    [[nodiscard]] double kdtree_get_pt(std::size_t i, std::size_t axis) const {
        return axis == 0 ? positions_[i].lat : positions_[i].lon * lonScale_;
    }
    // With false, nanoflann works out the bounds from the points itself.
    template <typename Box>
    bool kdtree_get_bbox(Box& /*box*/) const {
        return false;
    }

private:
    using Tree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<double, StreetIndex>,
                                                     StreetIndex, 2>;

    std::vector<int> nodes_;
    Line positions_;
    double lonScale_ = 1;
    std::optional<Tree> tree_;
};

// Keeps the order and takes no item twice: 4 of 10 items are those at 0, 2, 5 and 7. A count above
// the size gives them all.
template <typename T>
std::vector<T> evenSample(const std::vector<T>& items, std::size_t count) {
    std::vector<T> sample;
    count = std::min(count, items.size());
    for (std::size_t i = 0; i < count; ++i) sample.push_back(items[i * items.size() / count]);
    return sample;
}

/// The middles of `count` districts that share the streets between them (k-means).
Line districtCentres(const Line& streets, int count) {
    const Line sample = evenSample(streets, kDistrictSamples);
    Line centres{sample.front()};
    // A new centre starts at the sample point farthest from the centres so far. Nothing is random,
    // so the same streets and count give the same districts.
    while (std::ssize(centres) < count) {
        centres.push_back(std::ranges::max(sample, {}, [&](LatLon point) {
            return distance(point, *nearestOf(centres, point, std::identity{}));
        }));
    }
    for (int round = 0; round < kDistrictRounds; ++round) {
        Line means = centres;
        std::vector<int> members(centres.size());
        for (const LatLon point : sample) {
            const auto district = nearestOf(centres, point, std::identity{}) - centres.begin();
            // A running mean: the first member replaces the old centre, the second moves the mean
            // halfway, the third by a third. A district without members keeps its centre. Members
            // are assigned by the old centres, so the means stay separate until the round ends.
            means[district] = between(means[district], point, 1.0 / ++members[district]);
        }
        centres = std::move(means);
    }
    return centres;
}

class Grouper {
public:
    explicit Grouper(const RoadNetwork& network)
        : network_(network), streets_(network), bounds_(GeoBox::around(network.positions())) {}

    Entries gather(const PlaceKind& kind, const std::vector<Place>& places,
                   const std::vector<Place>& landmarks) {
        // Thinning comes before the landmarks, so it cannot drop one, and they may take a group
        // past its limit. Names are filled in last, so that places added by fillUp get one too.
        Entries entries = onStreets(kind, places);
        if (std::ssize(entries) > kind.most) {
            entries = kind.most <= kHandful ? wellSpread(entries, kind.most) : evenSample(entries, kind.most);
        }
        for (const Place& landmark : landmarks) {
            if (landmark.group == kind.group) {
                const int node = streets_.nearest(landmark.position);
                // A landmark displaces an entry on its own node, and also one with its name, which
                // may be the same place on another node.
                std::erase_if(entries, [&](const auto& entry) {
                    return entry.node == node || entry.name == landmark.name;
                });
                entries.push_back({landmark.name, node});
            }
        }
        if (std::ssize(entries) < kind.fewest) fillUp(entries, kind.fewest);
        for (auto& entry : entries) {
            if (entry.name.empty()) entry.name = fmt::format("{} {}", streetName(entry.node), kind.noun);
        }
        return entries;
    }

    /// Where main roads leave the map; failing those, the outermost nodes.
    [[nodiscard]] Entries gateways() const {
        Entries entries;
        const double spacing = kGatewaySpacing * std::max(bounds_.widthInMetres(), bounds_.heightInMetres());
        const auto addIfApart = [&](int node) {
            if (std::ranges::none_of(entries, [&](const auto& entry) {
                    return distance(positionOf(entry.node), positionOf(node)) <= spacing;
                })) {
                entries.push_back({streetName(node), node});
            }
        };
        // Motorways go first, so where one leaves the map close to another main road, the motorway
        // keeps the spot.
        for (const bool motorway : {true, false}) {
            for (int i = 0; i < std::ssize(network_.nodes); ++i) {
                const auto& node = network_.nodes[i];
                if (node.isGateway &&
                    (network_.ways[node.way].roadClass == RoadClass::Motorway) == motorway) {
                    addIfApart(i);
                }
            }
        }
        // The spacing applies to the corners too, so a small network can end with fewer than
        // kFewestGateways. If there is no entry yet, the first corner gives one, so the result is
        // never empty.
        for (const LatLon corner : {bounds_.at(0, 1), bounds_.at(1, 0), bounds_.at(1, 1), bounds_.at(0, 0)}) {
            if (std::ssize(entries) < kFewestGateways) addIfApart(streets_.nearest(corner));
        }
        return entries;
    }

private:
    [[nodiscard]] LatLon positionOf(int node) const { return network_.nodes[node].position; }
    [[nodiscard]] const std::string& streetName(int node) const {
        return network_.ways[network_.nodes[node].way].name;
    }

    /// One place to a node. Places without a name count only where too few have one.
    [[nodiscard]] Entries onStreets(const PlaceKind& kind, const std::vector<Place>& places) const {
        Entries entries;
        std::set<int> taken;
        // Nameless places are added while the named ones number fewer than kind.most. Neither pass
        // stops at that limit; gather thins the result.
        for (const bool named : {true, false}) {
            for (const Place& place : places) {
                if (place.group != kind.group || place.name.empty() == named) continue;
                const int node = streets_.nearest(place.position);
                // The distance is tested first, so that a place too far away does not take the
                // node from a nearer one.
                if (distance(positionOf(node), place.position) <= kFarthestFromRoad &&
                    taken.insert(node).second) {
                    entries.push_back({place.name, node});
                }
            }
            if (std::ssize(entries) >= kind.most) break;
        }
        return entries;
    }

    // Needs at least as many candidates as centres, since each pick is removed to keep it from
    // being chosen twice. The districts follow the streets, not the candidates, so a cluster in
    // one quarter does not draw every pick there.
    [[nodiscard]] Entries wellSpread(Entries candidates, int count) const {
        Entries chosen;
        for (const LatLon centre : districtCentres(streets_.positions(), count)) {
            const auto nearest =
                nearestOf(candidates, centre, [&](const auto& entry) { return positionOf(entry.node); });
            chosen.push_back(*nearest);
            candidates.erase(nearest);
        }
        return chosen;
    }

    /// Adds a place to each district that has none, a little off its middle so that groups do not pile up.
    void fillUp(Entries& entries, int count) {
        Line centres = districtCentres(streets_.positions(), count);
        // Each entry claims the nearest centre still free. gather calls this only with fewer
        // entries than centres, so they cannot run out.
        for (const auto& entry : entries) {
            centres.erase(nearestOf(centres, positionOf(entry.node), std::identity{}));
        }
        for (const LatLon centre : centres) {
            // Kinds with the same minimum start from the same centres; the running angle shifts
            // their places in different directions. On a map 0.1 degrees high, the shift north or
            // south is at most 0.005 degrees.
            scatterAngle_ += kGoldenAngle;
            const int node = streets_.nearest(
                {centre.lat + std::sin(scatterAngle_) * kScatter * (bounds_.north - bounds_.south),
                 centre.lon + std::cos(scatterAngle_) * kScatter * (bounds_.east - bounds_.west)});
            // A node already in the group is passed over, so a tiny network can leave the group
            // short of the count.
            if (std::ranges::find(entries, node, &PlaceGroup::Entry::node) == entries.end()) {
                entries.push_back({"", node});
            }
        }
    }

    const RoadNetwork& network_;
    StreetIndex streets_;
    GeoBox bounds_;
    double scatterAngle_ = 0;
};

}  // namespace

std::vector<PlaceGroup> groupPlaces(const RoadNetwork& network, const std::vector<Place>& places,
                                    const std::vector<Place>& landmarks) {
    Grouper grouper(network);
    std::vector<PlaceGroup> groups;
    groups.reserve(kPlaceKinds.size() + 1);
    for (const PlaceKind& kind : kPlaceKinds) {
        groups.push_back({std::string(kind.group), grouper.gather(kind, places, landmarks)});
    }
    groups.push_back({"spawnpoint", grouper.gateways()});
    return groups;
}

}  // namespace Tovrane::MapService

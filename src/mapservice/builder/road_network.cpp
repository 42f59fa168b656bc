/*
 * Builds a network for routing out of road lines and offers a few operations on it. connect has a
 * Weaver turn the lines into nodes, links and ways, keeps the largest connected part, and sorts
 * the ways before each node is given the last way that lists it. Names are lent after that,
 * because the search for them starts from the nodes' ways. Nodes, links and ways refer to each
 * other by index, so whatever drops or reorders them must renumber, as keepOnly and pinWay do.
 */
#include "mapservice/builder/road_network.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <deque>
#include <numeric>
#include <unordered_map>
#include <utility>

namespace Tovrane::MapService {
namespace {

/// Cost of a metre, by road class.
constexpr std::array kCostPerMetre{18.0, 15.0, 13.5, 12.0, 10.0};

/// Incidents and units stand on nodes, so a long straight gets some: no link is longer than this share of the
/// area.
constexpr double kLongestLink = 1.0 / 70;

/// Some extracts cut their ways at the edge: a dead end outside this share of the area counts as leaving it.
constexpr double kInterior = 0.96;

// Used only when no way in the network has a name: the network is connected, so a single named way
// can lend to all the others.
constexpr std::string_view kNameOfLastResort = "Main Street";

// Relies on RoadClass listing its classes in rising order.
bool isMainRoad(RoadClass roadClass) {
    return roadClass >= RoadClass::Secondary;
}

/// Turns lines into nodes and links. Points that the game could not tell apart become one node.
class Weaver {
public:
    explicit Weaver(const GeoBox& area)
        : area_(area), longestLink_(std::max(area.widthInMetres(), area.heightInMetres()) * kLongestLink) {}

    // Cuts a road into runs of nodes inside the area. With A and B inside, C outside, then D and E
    // inside, the runs are A-B and D-E, and a main road marks B and D as gateways. A road that
    // merely starts or ends inside gets no mark here; connect looks at dead ends later.
    void add(const Road& road) {
        std::vector<int> run;
        bool wasOutside = false;
        for (const LatLon point : withExtraPoints(road.points)) {
            const std::optional<int> node = nodeAt(point);
            if (!node) {
                if (!run.empty()) markGateway(run.back(), road);
                addRun(road, std::exchange(run, {}));
            } else if (run.empty() || run.back() != *node) {
                // Reached only when the node differs from the one before it, so points that round
                // to the same node do not link it to itself.
                if (wasOutside) markGateway(*node, road);
                run.push_back(*node);
            }
            wasOutside = !node;
        }
        addRun(road, std::move(run));
    }

    RoadNetwork take() { return std::move(network_); }

private:
    [[nodiscard]] Line withExtraPoints(const Line& points) const {
        Line result;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (i > 0 && (area_.contains(points[i - 1]) || area_.contains(points[i]))) {
                // With a longest link of 150 metres, a stretch of 400 becomes 3 pieces, so two
                // points are added. The cap of about 70 pieces matters where a line runs far out
                // of the area.
                const int pieces = static_cast<int>(
                    std::min(std::ceil(distance(points[i - 1], points[i]) / longestLink_), 1 / kLongestLink));
                for (int piece = 1; piece < pieces; ++piece) {
                    result.push_back(between(points[i - 1], points[i], static_cast<double>(piece) / pieces));
                }
            }
            result.push_back(points[i]);
        }
        return result;
    }

    std::optional<int> nodeAt(LatLon point) {
        // The bits of both rounded coordinates form the key, so points share a node when their
        // floats match. Near latitude 42, neighbouring floats are about 0.000004 degrees apart,
        // less than half a metre.
        const auto lat = std::bit_cast<std::uint32_t>(static_cast<float>(point.lat));
        const auto lon = std::bit_cast<std::uint32_t>(static_cast<float>(point.lon));
        const LatLon rounded{std::bit_cast<float>(lat), std::bit_cast<float>(lon)};
        // Tested after rounding, so that the stored position itself lies inside.
        if (!area_.contains(rounded)) return std::nullopt;
        // A new node's number is the current size of the list, so the node has to be appended
        // before the next lookup.
        const auto [entry, isNew] = nodeByPosition_.try_emplace(std::uint64_t{lat} << 32U | lon,
                                                                static_cast<int>(network_.nodes.size()));
        if (isNew) network_.nodes.emplace_back().position = rounded;
        return entry->second;
    }

    void markGateway(int node, const Road& road) {
        network_.nodes[node].isGateway |= isMainRoad(road.roadClass);
    }

    void addRun(const Road& road, std::vector<int> run) {
        if (run.size() < 2) return;
        for (std::size_t i = 1; i < run.size(); ++i) {
            const double length =
                distance(network_.nodes[run[i - 1]].position, network_.nodes[run[i]].position);
            // Rounded up, so that a very short link is not free: 12.3 metres at 18 cost 222.
            const auto cost = static_cast<std::uint32_t>(
                std::ceil(length * kCostPerMetre.at(static_cast<std::size_t>(road.roadClass))));
            // Both directions get a link. The one against one-way traffic is marked, not left out,
            // which is what lets the nodes of a part all reach each other.
            link(run[i - 1], {run[i], cost, false});
            link(run[i], {run[i - 1], cost, road.oneWay});
        }
        network_.ways.push_back({road.name, road.roadClass, road.lanes, std::move(run)});
    }

    /// Where two roads overlap, the better link stays.
    void link(int from, const RoadNetwork::Link& link) {
        // A neighbour has at most one link here, which lets connect tell a dead end by its single
        // link. Direction counts before cost: a permitted link of 800 replaces a wrong-way link of
        // 500. On a tie the old one stays.
        auto& links = network_.nodes[from].links;
        const auto known = std::ranges::find(links, link.to, &RoadNetwork::Link::to);
        if (known == links.end()) {
            links.push_back(link);
        } else if (std::pair(link.wrongWay, link.cost) < std::pair(known->wrongWay, known->cost)) {
            *known = link;
        }
    }

    GeoBox area_;
    double longestLink_;
    RoadNetwork network_;
    std::unordered_map<std::uint64_t, int> nodeByPosition_;
};

/// In breadth-first order, which keeps neighbours close in memory for the route search.
std::vector<int> largestConnectedPart(const RoadNetwork& network) {
    std::vector<bool> seen(network.nodes.size());
    std::vector<int> largest;
    for (int start = 0; start < std::ssize(network.nodes); ++start) {
        if (seen[start] || network.nodes[start].links.empty()) continue;
        seen[start] = true;
        std::vector part{start};
        // The list is result and queue in one: the loop runs on while nodes are appended. As links
        // go both ways, any start finds its whole part.
        for (std::size_t next = 0; next < part.size(); ++next) {
            for (const auto& link : network.nodes[part[next]].links) {
                if (!seen[link.to]) {
                    seen[link.to] = true;
                    part.push_back(link.to);
                }
            }
        }
        if (part.size() > largest.size()) largest = std::move(part);
    }
    return largest;
}

RoadNetwork keepOnly(RoadNetwork all, const std::vector<int>& kept) {
    std::vector<int> newIndex(all.nodes.size(), -1);
    // A node's place in the kept list becomes its number: with 7 and 3 kept, node 7 becomes 0 and
    // node 3 becomes 1.
    for (int i = 0; i < std::ssize(kept); ++i) newIndex[kept[i]] = i;
    RoadNetwork network;
    for (const int old : kept) {
        for (auto& link : network.nodes.emplace_back(std::move(all.nodes[old])).links) {
            link.to = newIndex[link.to];
        }
    }
    for (auto& way : all.ways) {
        // The first node speaks for the whole way, since consecutive nodes of a way are linked and
        // so lie in the same part.
        if (newIndex[way.nodes.front()] >= 0) {
            std::ranges::transform(way.nodes, way.nodes.begin(), [&](int old) { return newIndex[old]; });
            network.ways.push_back(std::move(way));
        }
    }
    return network;
}

// Later ways overwrite earlier ones, so this must run again whenever ways are added or change
// order.
void assignNodesToWays(RoadNetwork& network) {
    for (int way = 0; way < std::ssize(network.ways); ++way) {
        for (const int node : network.ways[way].nodes) network.nodes[node].way = way;
    }
}

/// Every incident needs an address, so a ramp or lane without a name takes that of the nearest named road.
void lendNames(RoadNetwork& network) {
    std::vector<int> namedWayNear(network.nodes.size(), -1);
    std::deque<int> frontier;
    for (int node = 0; node < std::ssize(network.nodes); ++node) {
        if (const int way = network.nodes[node].way; !network.ways[way].name.empty()) {
            namedWayNear[node] = way;
            frontier.push_back(node);
        }
    }
    // The search spreads from all nodes with a named way at once, so the nearest road is the one
    // fewest links away, not fewest metres.
    for (; !frontier.empty(); frontier.pop_front()) {
        for (const auto& link : network.nodes[frontier.front()].links) {
            if (namedWayNear[link.to] < 0) {
                namedWayNear[link.to] = namedWayNear[frontier.front()];
                frontier.push_back(link.to);
            }
        }
    }
    for (auto& way : network.ways) {
        if (way.name.empty()) {
            // The middle node decides, number 2 of 0 to 4. The table was filled before any name
            // was lent, so a lender's name is its own.
            const int lender = namedWayNear[way.nodes[way.nodes.size() / 2]];
            way.name = lender < 0 ? kNameOfLastResort : network.ways[lender].name;
        }
    }
}

}  // namespace

RoadNetwork RoadNetwork::connect(const std::vector<Road>& roads, const GeoBox& area) {
    Weaver weaver(area);
    for (const Road& road : roads) weaver.add(road);
    RoadNetwork all = weaver.take();
    const std::vector<int> largest = largestConnectedPart(all);
    RoadNetwork network = keepOnly(std::move(all), largest);

    // A junction takes the name of its last way: let that be a named street, not a ramp or a motorway.
    std::ranges::stable_sort(network.ways, {}, [](const Way& way) {
        // False sorts before true, which gives unnamed motorways, other unnamed ways, named
        // motorways, then other named ways.
        return std::pair(!way.name.empty(), way.roadClass != RoadClass::Motorway);
    });
    assignNodesToWays(network);
    lendNames(network);

    const GeoBox interior = area.scaled(kInterior);
    for (Node& node : network.nodes) {
        // Adds to the Weaver's marks without clearing any. It reads the node's way, so the ways
        // must be assigned by now.
        node.isGateway |= node.links.size() == 1 && isMainRoad(network.ways[node.way].roadClass) &&
                          !interior.contains(node.position);
    }
    return network;
}

Line RoadNetwork::positions() const {
    Line result(nodes.size());
    std::ranges::transform(nodes, result.begin(), &Node::position);
    return result;
}

double RoadNetwork::lengthInMetres() const {
    double bothWays = 0;
    for (const Node& node : nodes) {
        // Each stretch is met from both of its ends, hence the halving. Overlapping roads share
        // their links and count once.
        for (const Link& link : node.links) bothWays += distance(node.position, nodes[link.to].position);
    }
    return bothWays / 2;
}

void RoadNetwork::pinWay(int index, LatLon position) {
    // The halves share the middle node, so the street has no gap: nodes 0 to 4 become 0-2 and 2-4.
    // A way of two nodes cannot be split; if the index is still out of reach then, nothing is
    // pinned. There must be at least one way to start from.
    while (std::ssize(ways) <= index) {
        const auto longest =
            std::ranges::max_element(ways, {}, [](const Way& way) { return way.nodes.size(); });
        if (longest->nodes.size() < 3) break;
        Way secondHalf = *longest;
        const std::ptrdiff_t middle = std::ssize(longest->nodes) / 2;
        longest->nodes.resize(middle + 1);
        secondHalf.nodes.erase(secondHalf.nodes.begin(), secondHalf.nodes.begin() + middle);
        ways.insert(longest, std::move(secondHalf));
    }
    assignNodesToWays(*this);
    if (index < std::ssize(ways)) {
        const auto nearest = std::ranges::min_element(
            nodes, {}, [&](const Node& node) { return distance(node.position, position); });
        // A swap leaves the numbers of all other ways alone. It can change which way comes last at
        // a junction, so the nodes are assigned anew.
        std::swap(ways[index], ways[nearest->way]);
        assignNodesToWays(*this);
    }
}

}  // namespace Tovrane::MapService

/*
 * Supplies the independent answers and timings that the game's routing, nearest-node lookup and
 * map loading are held against. BoostRouter copies the edges of a point graph once into a Boost
 * graph, but keeps reading positions from the original, which must outlive it. Its A* and Dijkstra
 * searches overwrite the same cost array, so one router can serve only one search at a time. The
 * other two functions keep no state between calls: one scans the nodes, the other streams a file
 * through expat.
 */
#include "reference.hpp"

#include <expat.h>
#include <boost/graph/astar_search.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/graph/dijkstra_shortest_paths_no_color_map.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

namespace Tovrane::Bench {
namespace {

using Engine::NodeId;
using Engine::Vec2;

struct Road {
    std::uint64_t cost;
};

using Graph = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, Road,
                                                 boost::no_property, NodeId, std::uint32_t>;

// Both lists grow in step, so the road at an index belongs to the ends at that index.
Graph copyOf(const Engine::PointGraph& graph) {
    std::vector<std::pair<NodeId, NodeId>> ends;
    std::vector<Road> roads;
    // Going through the nodes in rising order sorts the edges by their source, which
    // edges_are_sorted promises to Boost. The order of targets within a node does not matter.
    for (NodeId node = 0; node < graph.nodeCount(); ++node) {
        for (const auto& edge : graph.edgesFrom(node)) {
            ends.emplace_back(node, edge.to);
            roads.push_back({edge.cost});
        }
    }
    // The node count is passed on its own, so nodes without edges exist in the copy too.
    return {boost::edges_are_sorted, ends.begin(), ends.end(), roads.begin(),
            static_cast<NodeId>(graph.nodeCount())};
}

/// Throwing is the library's one way to end a search early.
struct GoalReached {};

struct StopAtGoal : boost::default_astar_visitor {
    // Called when a node leaves the queue, when its cost is final. Stopping at the first sight of
    // the goal would be too early: it may be seen at cost 10 and then be reached for 4 + 3 = 7.
    void examine_vertex(NodeId node, const Graph& /*graph*/) const {
        if (node == goal) throw GoalReached{};
    }

    NodeId goal;
};

}  // namespace

// Members are initialized in the order of declaration, and later ones read earlier ones: the graph
// needs the points, and the estimates take their size from the costs.
struct BoostRouter::State {
    explicit State(const Engine::PointGraph& graph) : points(graph) {}

    const Engine::PointGraph& points;
    Graph graph = copyOf(points);
    std::vector<NodeId> cameFrom = std::vector<NodeId>(points.nodeCount());
    std::vector<std::uint64_t> costs = std::vector<std::uint64_t>(points.nodeCount());
    std::vector<std::uint64_t> estimates = costs;
    std::vector<boost::default_color_type> colors =
        std::vector<boost::default_color_type>(points.nodeCount());
};

BoostRouter::BoostRouter(const Engine::PointGraph& graph) : state_(std::make_unique<State>(graph)) {}
// Defined here because the unique_ptr can delete State only where the type is complete.
BoostRouter::~BoostRouter() = default;

Engine::Path BoostRouter::find(NodeId start, NodeId goal) {
    State& state = *state_;
    // Straight-line distance at the cheapest rate, which must not overstate the remaining cost or
    // the route may not be the cheapest. The cast rounds down: an offset of (3, 4) at 2.5 per unit
    // gives 12.5, hence 12.
    const auto heuristic = [&points = state.points, goalAt = state.points.position(goal)](NodeId node) {
        const double dx = double{points.position(node).x} - goalAt.x;
        const double dy = double{points.position(node).y} - goalAt.y;
        return static_cast<std::uint64_t>(points.leastCostPerUnit() * std::sqrt(dx * dx + dy * dy));
    };
    try {
        boost::astar_search(state.graph, start, heuristic,
                            boost::weight_map(get(&Road::cost, state.graph))
                                .predecessor_map(state.cameFrom.data())
                                .distance_map(state.costs.data())
                                .rank_map(state.estimates.data())
                                .color_map(state.colors.data())
                                .visitor(StopAtGoal{{}, goal}));
    } catch (const GoalReached&) {
        Engine::Path path{{state.points.position(goal)}, state.costs[goal]};
        // Follows the predecessors back from the goal. For a route 3, 7, 9 it collects 9, 7, 3,
        // which is then reversed. If start and goal are the same, the path is that one point.
        for (NodeId node = goal; node != start; node = state.cameFrom[node]) {
            path.points.push_back(state.points.position(state.cameFrom[node]));
        }
        std::ranges::reverse(path.points);
        return path;
    }
    // Reached only when the search runs out of nodes without meeting the goal.
    return {};
}

std::uint64_t BoostRouter::dijkstraCost(NodeId start, NodeId goal) {
    // Runs over everything reachable, with no early stop. A goal that cannot be reached keeps
    // Boost's starting distance, the largest value of the type.
    boost::dijkstra_shortest_paths_no_color_map(
        state_->graph, start,
        boost::weight_map(get(&Road::cost, state_->graph)).distance_map(state_->costs.data()));
    return state_->costs[goal];
}

NodeId nearestByLinearPass(const Engine::PointGraph& graph, Vec2 point) {
    NodeId nearest = 0;
    float best = std::numeric_limits<float>::infinity();
    for (NodeId node = 0; node < graph.nodeCount(); ++node) {
        const Vec2 offset = point - graph.position(node);
        // Squares order distances as the roots would. The strict comparison keeps the first of
        // equals: if nodes 4 and 9 both give 2.25, 4 stays.
        if (const float squared = offset.x * offset.x + offset.y * offset.y; squared < best) {
            best = squared;
            nearest = node;
        }
    }
    return nearest;
}

std::size_t countElements(const std::filesystem::path& file) {
    constexpr int kChunkBytes = 1 << 16;
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              XML_ParserFree);
    std::size_t elements = 0;
    // Expat hands this pointer to the handler as its first argument, as a lambda passed to a C
    // function cannot capture the counter.
    XML_SetUserData(parser.get(), &elements);
    XML_SetStartElementHandler(parser.get(),
                               [](void* count, const char* /*name*/, const char** /*attributes*/) {
                                   ++*static_cast<std::size_t*>(count);
                               });
    // A short read ends the stream and marks its chunk as the last: 150,000 bytes go in as 65,536,
    // 65,536 and 18,928. If the size is an exact multiple, an empty last chunk follows. A file
    // that does not open gives 0.
    for (std::ifstream stream(file, std::ios::binary); stream;) {
        stream.read(static_cast<char*>(XML_GetBuffer(parser.get(), kChunkBytes)), kChunkBytes);
        XML_ParseBuffer(parser.get(), static_cast<int>(stream.gcount()), stream ? 0 : 1);
    }
    return elements;
}

}  // namespace Tovrane::Bench

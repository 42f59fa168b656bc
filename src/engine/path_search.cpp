/*
 * Searches a graph with A*, growing routes from the start and always taking up the open candidate
 * whose estimate is least. `begin` opens a new search, `reach` records a better way to a node and
 * queues it, and `trace` walks the records back from the goal. The marks and the heap are kept
 * between calls, so one object serves one search at a time.
 */
#include "engine/path_search.hpp"

#include <algorithm>
#include <cmath>

namespace Tovrane::Engine {
namespace {

constexpr std::size_t kHeapWays = 4;
constexpr double kLargestEstimate = 1e18;  // leaves room for the cost so far in 64 bits

}  // namespace

Path PathSearch::findBetween(const PointGraph& graph, Vec2 start, Vec2 target) {
    const auto from = graph.nearest(start);
    const auto to = graph.nearest(target);
    return from && to ? find(graph, *from, *to) : Path{};
}

Path PathSearch::find(const PointGraph& graph, NodeId start, NodeId goal) {
    begin(graph.nodeCount());
    const Vec2 goalAt = graph.position(goal);
    const double scale = graph.leastCostPerUnit();

    const auto reach = [&](NodeId node, NodeId from, std::uint64_t cost) {
        marks_[node] = {cost, from, search_};
        const double dx = double{graph.position(node).x} - goalAt.x;
        const double dy = double{graph.position(node).y} - goalAt.y;
        // The clamp comes before the cast, as a double too large for the integer has no defined
        // conversion. Dropping the fraction only lowers the estimate.
        const auto rest =
            static_cast<std::int64_t>(std::min(scale * std::sqrt(dx * dx + dy * dy), kLargestEstimate));
        push({cost + static_cast<std::uint64_t>(rest), node, static_cast<std::uint32_t>(cost)});
    };

    reach(start, start, 0);
    while (!open_.empty()) {
        const Candidate next = pop();
        const std::uint64_t costHere = marks_[next.node].cost;
        // A node reached at cost 9 and then at 7 has two candidates; the 9 comes out later,
        // differs from the mark's 7 and is skipped.
        if (next.costLowBits != static_cast<std::uint32_t>(costHere)) continue;
        if (next.node == goal) return trace(graph, start, goal);
        for (const auto& edge : graph.edgesFrom(next.node)) {
            const std::uint64_t cost = costHere + edge.cost;
            // Only a strictly cheaper way replaces a mark, so edges that cost 0 cannot tie the way
            // back into a loop.
            if (const Mark& mark = marks_[edge.to]; mark.search != search_ || cost < mark.cost) {
                reach(edge.to, next.node, cost);
            }
        }
    }
    return {};
}

void PathSearch::begin(std::size_t nodeCount) {
    open_.clear();
    // A new number makes the old marks stale without clearing them. When it wraps to 0, marks from
    // long ago could match again, so they are wiped.
    if (++search_ == 0 || marks_.size() != nodeCount) {
        marks_.assign(nodeCount, {});
        search_ = 1;
    }
}

void PathSearch::push(Candidate candidate) {
    std::size_t hole = open_.size();
    open_.emplace_back();
    while (hole > 0 && candidate.estimate < open_[(hole - 1) / kHeapWays].estimate) {
        open_[hole] = open_[(hole - 1) / kHeapWays];
        hole = (hole - 1) / kHeapWays;
    }
    open_[hole] = candidate;
}

PathSearch::Candidate PathSearch::pop() {
    // The heap must not be empty. The last candidate fills the gap at the top, sinking below
    // nearer children: those of slot 2 are slots 9 to 12.
    const Candidate least = open_.front();
    const Candidate last = open_.back();
    const std::size_t size = open_.size() - 1;
    std::size_t hole = 0;
    for (std::size_t first = 1; first < size; first = hole * kHeapWays + 1) {
        std::size_t child = first;
        std::uint64_t estimate = open_[first].estimate;
        for (std::size_t other = first + 1; other < std::min(first + kHeapWays, size); ++other) {
            child = open_[other].estimate < estimate ? other : child;
            estimate = std::min(estimate, open_[other].estimate);
        }
        if (last.estimate <= estimate) break;
        open_[hole] = open_[child];
        hole = child;
    }
    open_[hole] = last;
    open_.pop_back();
    return least;
}

Path PathSearch::trace(const PointGraph& graph, NodeId start, NodeId goal) const {
    std::size_t length = 1;
    for (NodeId node = goal; node != start; node = marks_[node].cameFrom) ++length;
    Path path{std::vector<Vec2>(length), marks_[goal].cost};
    NodeId node = goal;
    for (auto point = path.points.rbegin(); point != path.points.rend(); ++point) {
        *point = graph.position(node);
        node = marks_[node].cameFrom;
    }
    return path;
}

}  // namespace Tovrane::Engine

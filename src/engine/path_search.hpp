#pragma once

#include "engine/point_graph.hpp"

#include <cstdint>
#include <vector>

namespace Tovrane::Engine {

struct Path {
    /// The nodes' positions from start to goal, both included; empty when there is no route.
    std::vector<Vec2> points;
    std::uint64_t cost = 0;
};

/// Finds cheapest routes (A*). Keep one and ask it again: a search costs only what it visits.
class PathSearch {
public:
    Path find(const PointGraph& graph, NodeId start, NodeId goal);

    /// From the node nearest `start` to the node nearest `target`.
    Path findBetween(const PointGraph& graph, Vec2 start, Vec2 target);

private:
    struct Mark {
        std::uint64_t cost = 0;
        NodeId cameFrom = 0;
        std::uint32_t search = 0;  ///< the other two count only while this is the current search's number
    };

    struct Candidate {
        std::uint64_t estimate;  ///< cost so far plus the least that the rest can cost
        NodeId node;
        std::uint32_t costLowBits;  ///< tells a candidate that a cheaper way to its node has overtaken
    };

    void begin(std::size_t nodeCount);
    void push(Candidate candidate);
    Candidate pop();
    Path trace(const PointGraph& graph, NodeId start, NodeId goal) const;

    std::vector<Mark> marks_;
    std::vector<Candidate> open_;  ///< a four-way heap, least estimate first
    std::uint32_t search_ = 0;
};

}  // namespace Tovrane::Engine

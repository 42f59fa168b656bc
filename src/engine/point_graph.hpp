#pragma once

#include "engine/vec2.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Tovrane::Engine {

using NodeId = std::uint32_t;

/// Points on the plane joined by directed, costed edges. It never changes once made.
class PointGraph {
public:
    struct Edge {
        NodeId to;
        std::uint32_t cost;
    };

    /// The edges leaving node n are `edges[firstEdge[n]]` up to `edges[firstEdge[n + 1]]`.
    struct Arrays {
        std::vector<Vec2> positions;
        std::vector<std::uint32_t> firstEdge{0};
        std::vector<Edge> edges;
    };

    PointGraph();
    explicit PointGraph(Arrays arrays);
    PointGraph(PointGraph&&) noexcept;
    PointGraph& operator=(PointGraph&&) noexcept;
    ~PointGraph();

    std::size_t nodeCount() const { return arrays_.positions.size(); }
    Vec2 position(NodeId node) const { return arrays_.positions[node]; }
    std::span<const Edge> edgesFrom(NodeId node) const {
        return {arrays_.edges.data() + arrays_.firstEdge[node],
                arrays_.edges.data() + arrays_.firstEdge[node + 1]};
    }

    /// No edge is cheaper than this per unit of its length, so distance times it never overestimates a route.
    double leastCostPerUnit() const { return leastCostPerUnit_; }

    /// Of equally near nodes, the one with the lowest id. Empty only when the graph is.
    std::optional<NodeId> nearest(Vec2 point) const;

private:
    class Index;

    Arrays arrays_;
    double leastCostPerUnit_ = 0;
    std::unique_ptr<Index> index_;
};

}  // namespace Tovrane::Engine

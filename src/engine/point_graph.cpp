/*
 * Holds the graph's arrays and answers nearest-node queries through a nanoflann k-d tree built
 * once, in the constructor. The same constructor works out the least cost per unit of length,
 * which a route search multiplies by distance.
 */
#include "engine/point_graph.hpp"

#include <nanoflann.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Tovrane::Engine {
namespace {

constexpr std::size_t kPointsPerLeaf = 24;

/// Keeps the nearest point that the tree offers, and of equally near ones the lowest id.
struct NearestOnly {
    using DistanceType = float;
    using IndexType = NodeId;

    bool addPoint(float squaredDistance, NodeId node) {
        // With `best` at 0, `worstDist` is still a little above 0, so the tree goes on to offer
        // other nodes at the same spot and the lowest id wins.
        if (squaredDistance < best || (squaredDistance == best && node < id)) {
            best = squaredDistance;
            id = node;
        }
        return true;
    }

    /// The tree skips whatever is not strictly nearer than this; the slack lets ties and its rounding
    /// through.
    float worstDist() const { return best * 1.0001f + std::numeric_limits<float>::min(); }
    static bool full() { return true; }

    float best = std::numeric_limits<float>::infinity();
    NodeId id = 0;
};

double findLeastCostPerUnit(const PointGraph& graph) {
    double least = std::numeric_limits<double>::infinity();
    for (NodeId node = 0; node < graph.nodeCount(); ++node) {
        const Vec2 from = graph.position(node);
        for (const auto& edge : graph.edgesFrom(node)) {
            const double dx = double{graph.position(edge.to).x} - from.x;
            const double dy = double{graph.position(edge.to).y} - from.y;
            // Edges between nodes at the same spot have no cost per unit and are passed over.
            // Costs of 30 over 10 units and 8 over 4 give 3 and 2, so the result is 2.
            if (const double length = std::sqrt(dx * dx + dy * dy); length > 0) {
                least = std::min(least, edge.cost / length);
            }
        }
    }
    // Without an edge that has length, 0 is still a valid bound: the search then goes by cost
    // alone.
    return std::isinf(least) ? 0 : least;
}

}  // namespace

class PointGraph::Index {
public:
    explicit Index(std::span<const Vec2> points)
        : cloud_{points}, tree_(2, cloud_, nanoflann::KDTreeSingleIndexAdaptorParams(kPointsPerLeaf)) {}

    NodeId nearest(Vec2 point) const {
        NearestOnly result;
        const std::array query{point.x, point.y};
        tree_.findNeighbors(result, query.data(), {});
        return result.id;
    }

private:
    /// The shape in which the tree wants its points.
    struct Cloud {
        std::size_t kdtree_get_point_count() const { return points.size(); }
        float kdtree_get_pt(NodeId node, std::size_t axis) const {
            return axis == 0 ? points[node].x : points[node].y;
        }
        template <class Box>
        bool kdtree_get_bbox(Box& /*box*/) const {
            // False tells nanoflann to work out the bounding box from the points itself.
            return false;
        }

        std::span<const Vec2> points;
    };

    // The tree keeps a reference to the cloud, so the cloud must be declared first and the index
    // must stay in place, which the graph's `unique_ptr` sees to.
    Cloud cloud_;
    nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, Cloud>, Cloud, 2, NodeId> tree_;
};

PointGraph::PointGraph() = default;
// Moving a vector hands over its buffer, so the index's span still points at the positions
// afterwards.
PointGraph::PointGraph(PointGraph&&) noexcept = default;
PointGraph& PointGraph::operator=(PointGraph&&) noexcept = default;
PointGraph::~PointGraph() = default;

PointGraph::PointGraph(Arrays arrays) : arrays_(std::move(arrays)) {
    leastCostPerUnit_ = findLeastCostPerUnit(*this);
    // The index must view the member, since the parameter has been moved from. An empty graph gets
    // none, because a query over no points would answer node 0.
    if (nodeCount() > 0) index_ = std::make_unique<Index>(arrays_.positions);
}

std::optional<NodeId> PointGraph::nearest(Vec2 point) const {
    return index_ ? std::optional(index_->nearest(point)) : std::nullopt;
}

}  // namespace Tovrane::Engine

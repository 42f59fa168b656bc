/*
 * Tests route finding against slow, simple reference answers, then the delivery of routes to
 * seekers. Random graphs are built from fixed seeds; PathSearch is compared with repeated
 * relaxation and nearest() with a linear pass. The seeker tests put a PathFinder in the scene, ask
 * through Seeker, and step the frames in which callbacks fill the shared list of answers.
 */
#include "engine/path_search.hpp"

#include "engine/scene.hpp"
#include "engine/seeker.hpp"
#include "support/game_test.hpp"

#include <gmock/gmock.h>

#include <limits>
#include <random>

namespace Tovrane::Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint64_t kNoRoute = std::numeric_limits<std::uint64_t>::max();

/// Whole-number positions on a small board, so that many nodes tie or coincide; one-way edges whose costs
/// only loosely follow their length.
PointGraph randomGraph(std::mt19937& random, std::uint32_t costUnit) {
    constexpr NodeId kNodes = 150;
    // Plain modulo gives the same graph with every standard library, which the standard
    // distributions do not promise.
    const auto upTo = [&](std::uint32_t bound) { return static_cast<std::uint32_t>(random() % bound); };
    PointGraph::Arrays arrays;
    for (NodeId node = 0; node < kNodes; ++node) {
        arrays.positions.push_back({static_cast<float>(upTo(20)), static_cast<float>(upTo(20))});
    }
    for (NodeId node = 0; node < kNodes; ++node) {
        for (std::uint32_t edges = upTo(5); edges > 0; --edges) {
            const NodeId to = upTo(kNodes);
            const auto length =
                static_cast<std::uint32_t>(distance(arrays.positions[node], arrays.positions[to]));
            // The longest edge is 26 after truncation, so the cost is at most 32 units. At the
            // largest unit tested that is 3,200,000,000, which still fits 32 bits; sums of edges
            // need 64.
            arrays.edges.push_back({to, (length + 1 + upTo(6)) * costUnit});
        }
        arrays.firstEdge.push_back(static_cast<std::uint32_t>(arrays.edges.size()));
    }
    return PointGraph(std::move(arrays));
}

// Repeats passes over all edges until one improves nothing. Costs are unsigned and only a strictly
// lower one counts, so even free cycles end.
std::vector<std::uint64_t> cheapestByRelaxing(const PointGraph& graph, NodeId start) {
    std::vector<std::uint64_t> costs(graph.nodeCount(), kNoRoute);
    costs[start] = 0;
    for (bool improved = true; std::exchange(improved, false);) {
        for (NodeId node = 0; node < graph.nodeCount(); ++node) {
            for (const auto& edge : graph.edgesFrom(node)) {
                // The check for no route comes first, as adding 5 to that maximum would wrap to 4
                // and pass for a cheap route.
                if (costs[node] == kNoRoute || costs[node] + edge.cost >= costs[edge.to]) continue;
                costs[edge.to] = costs[node] + edge.cost;
                improved = true;
            }
        }
    }
    return costs;
}

TEST(PathSearch, FindsTheCheapestRouteWhateverTheUnitOfCost) {
    std::mt19937 random(1);
    // Shared by all graphs and queries, so anything left over from an earlier search would show up
    // as a wrong cost.
    PathSearch search;
    for (const std::uint32_t costUnit : {0U, 1U, 1000U, 100'000'000U}) {
        const PointGraph graph = randomGraph(random, costUnit);
        for (NodeId start = 0; start < 10; ++start) {
            const auto cheapest = cheapestByRelaxing(graph, start);
            for (NodeId goal = 0; goal < graph.nodeCount(); ++goal) {
                const Path path = search.find(graph, start, goal);
                ASSERT_EQ(path.points.empty() ? kNoRoute : path.cost, cheapest[goal])
                    << start << " to " << goal;
                if (path.points.empty()) continue;
                ASSERT_EQ(path.points.front(), graph.position(start));
                ASSERT_EQ(path.points.back(), graph.position(goal));
            }
        }
    }
}

TEST(PointGraph, TheNearestNodeIsThatOfALinearPassTiesIncluded) {
    std::mt19937 random(2);
    const PointGraph graph = randomGraph(random, 1);
    for (int cell = 0; cell < 50 * 50; ++cell) {
        const int column = cell % 50;
        const int row = cell / 50;
        // Half steps from -2 to 22.5 reach beyond the board and fall exactly midway between nodes.
        // The strict comparison below gives such ties to the lowest node number.
        const Vec2 point = Vec2{static_cast<float>(column), static_cast<float>(row)} / 2 - Vec2{2, 2};
        NodeId nearest = 0;
        for (NodeId node = 1; node < graph.nodeCount(); ++node) {
            if ((graph.position(node) - point).squaredLength() <
                (graph.position(nearest) - point).squaredLength()) {
                nearest = node;
            }
        }
        ASSERT_EQ(graph.nearest(point), nearest) << point.x << ", " << point.y;
    }
    EXPECT_EQ(PointGraph().nearest({}), std::nullopt);
}

class SeekerTest : public Testing::GameTest {
protected:
    // The graph member is initialised before this body runs. Its offsets 0, 1, 2, 2 give the first
    // two nodes one edge each and the last none.
    SeekerTest() { scene().create<PathFinder>(graph); }

    void ask(Seeker& seeker, Vec2 start, Vec2 target) {
        seeker.startPath(start, target, [this](const Path& path) { answers.push_back(path.points); });
    }

    /// One way only, from west to east.
    PointGraph graph{{{{0, 0}, {5, 0}, {9, 0}}, {0, 1, 2, 2}, {{1, 5}, {2, 4}}}};
    std::vector<std::vector<Vec2>> answers;
};

TEST_F(SeekerTest, AnswersInALaterFrameBetweenTheNearestNodesOrWithNothing) {
    Seeker east;
    Seeker west;
    ask(east, {1, 1}, {20, 3});
    // Against the one-way edges there is no route, yet the callback still comes, with no points.
    ask(west, {9, 0}, {0, 0});
    EXPECT_THAT(answers, IsEmpty());
    step(2);
    EXPECT_THAT(answers, ElementsAre(ElementsAre(Vec2{0, 0}, Vec2{5, 0}, Vec2{9, 0}), IsEmpty()));
}

TEST_F(SeekerTest, OnlyTheLatestRequestOfALivingSeekerIsAnswered) {
    Seeker fickle;
    ask(fickle, {0, 0}, {9, 0});
    // Replaces the request above; a route from a node to itself is that single point.
    ask(fickle, {5, 0}, {5, 0});
    {
        Seeker gone;
        ask(gone, {0, 0}, {9, 0});
    }
    step(2);
    EXPECT_THAT(answers, ElementsAre(ElementsAre(Vec2{5, 0})));
}

TEST_F(SeekerTest, AnAnswerMayAskAgainOrThrow) {
    Seeker seeker;
    expectError("lost");
    seeker.startPath({}, {}, [&](const Path& /*path*/) {
        // Asked from within the answer, the new request must outlive the exception and wait for
        // the next step.
        ask(seeker, {5, 0}, {9, 0});
        throw std::runtime_error("lost");
    });
    step();
    EXPECT_THAT(answers, IsEmpty());
    step();
    EXPECT_EQ(answers.size(), 1U);
}

}  // namespace
}  // namespace Tovrane::Engine

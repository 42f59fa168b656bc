// Each "ours" stands beside the plain way of doing the same job, on one generated city of 100,000 road nodes.
// Before anything is timed, the answers of both are compared.

#include "bench_main.hpp"
#include "citymap/map/city_map.hpp"
#include "citymap/map/map_reader.hpp"
#include "citymap/map/road_graph.hpp"
#include "engine/log.hpp"
#include "engine/path_search.hpp"
#include "mapservice/practice_map.hpp"
#include "reference.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <random>
#include <stdexcept>

namespace Tovrane::Bench {
namespace {

using Engine::NodeId;
using Engine::Vec2;

// The constructor of Workload throws below this count, so timings never come from a smaller city.
constexpr std::size_t kLeastNodes = 100'000;
constexpr std::size_t kTrips = 200;
constexpr std::size_t kPoints = 500;

class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp overwrites the six X's in place, so it needs a writable string, and the path is
        // known only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "dospelin-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    // A copy would remove the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code, remove_all reports a failed removal without throwing, which a
        // destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

// Reading failures reach the caller as exceptions, because the callback throws. The map is a local
// that dies on return, so a timed call covers parsing, building the graph and freeing the map.
RoadGraph load(const std::filesystem::path& file) {
    CityMap map;
    readCityMap(file, map, [](const std::string& failure) { throw std::runtime_error(failure); });
    return RoadGraph(map);
}

struct Trip {
    NodeId start;
    NodeId goal;
};

struct Workload {
    explicit Workload(const std::filesystem::path& mapFile) : file(mapFile), graph(load(mapFile)) {
        // Checked before any node is drawn: with no nodes, the upper bound below would wrap
        // around.
        if (graph.nodeCount() < kLeastNodes) {
            throw std::runtime_error(fmt::format("the city has only {} nodes", graph.nodeCount()));
        }
        // The fixed seed gives the same trips and points on each run with the same standard
        // library and map.
        std::mt19937 random(1);
        std::uniform_int_distribution<NodeId> anyNode(0, static_cast<NodeId>(graph.nodeCount() - 1));
        std::uniform_real_distribution<float> anywhere(0, CityMap::kWidth);
        while (trips.size() < kTrips) trips.push_back({anyNode(random), anyNode(random)});
        // Each round adds two points and the size is checked once a round, so 500 points are 250
        // random places and 250 middles of edges.
        while (points.size() < kPoints) {
            points.push_back({anywhere(random), anywhere(random)});
            // The middle of an edge is as near to one end as to the other, as far as floats allow.
            const NodeId node = anyNode(random);
            // The node must have an edge, as front() of an empty range is undefined. For ends at
            // (2, 4) and (6, 4) the point is (4, 4), 2 away from both, which puts the choice
            // between equally near nodes to the test.
            points.push_back((graph.position(node) + graph.position(graph.edgesFrom(node).front().to)) *
                             0.5f);
        }
    }

    std::filesystem::path file;
    RoadGraph graph;
    std::vector<Trip> trips;
    std::vector<Vec2> points;
};

void compareAnswers(const Workload& work, BoostRouter& boost) {
    Engine::PathSearch search;
    for (const auto [start, goal] : work.trips) {
        // Dijkstra uses no heuristic, so its cost is the yardstick for both searches. Costs are
        // compared and not points, since different routes can be equally cheap.
        const std::uint64_t cheapest = boost.dijkstraCost(start, goal);
        if (search.find(work.graph, start, goal).cost != cheapest ||
            boost.find(start, goal).cost != cheapest) {
            throw std::runtime_error(fmt::format("the route from {} to {} is not the cheapest", start, goal));
        }
    }
    for (const Vec2 point : work.points) {
        // Node numbers are compared, not distances, so both sides must also settle ties alike: the
        // linear pass keeps the lowest number.
        if (work.graph.nearest(point) != nearestByLinearPass(work.graph, point)) {
            throw std::runtime_error(fmt::format("the nearest nodes to ({}, {}) differ", point.x, point.y));
        }
    }
}

/// An iteration runs all the cases, so that both sides of a pair do exactly the same work.
template <class Cases, class Job>
void add(const char* name, const Cases& cases, Job job) {
    // Registering only stores the lambda, which runs later. It holds the cases by reference, so
    // they must outlive the run, while the job is copied.
    benchmark::RegisterBenchmark(name, [&cases, job](benchmark::State& state) {
        for ([[maybe_unused]] const auto iteration : state) {
            for (const auto& each : cases) benchmark::DoNotOptimize(job(each));
        }
        // Shows the time per case: the count is multiplied by the iterations, divided by the time
        // and inverted. With 200 trips and 10 iterations in 4 s, that is 2000 / 4 = 500 a second,
        // or 2 ms each.
        state.counters["each"] =
            benchmark::Counter(static_cast<double>(cases.size()),
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    })->Unit(benchmark::kMillisecond);
}

// The benchmarks refer to these locals, so RunSpecifiedBenchmarks has to be called before they go
// out of scope. The folder is declared first and thus removed last.
void run() {
    const TemporaryFolder folder;
    MapService::writePracticeMap(folder.path, "bench", {.blocks = MapService::PracticeTown::kHuge});
    const Workload work(folder.path / "bench.xml");
    BoostRouter boost(work.graph);
    compareAnswers(work, boost);
    benchmark::AddCustomContext("road nodes", std::to_string(work.graph.nodeCount()));

    Engine::PathSearch search;
    // A list of one file, so that loading fits the same loop over cases and "each" equals the time
    // of an iteration.
    const std::array files{work.file};
    add("route/ours", work.trips, [&](Trip trip) { return search.find(work.graph, trip.start, trip.goal); });
    add("route/boost", work.trips, [&](Trip trip) { return boost.find(trip.start, trip.goal); });
    add("nearest/ours", work.points, [&](Vec2 point) { return work.graph.nearest(point); });
    add("nearest/linear", work.points, [&](Vec2 point) { return nearestByLinearPass(work.graph, point); });
    add("mapLoad/ours", files, load);
    // This side only counts elements and builds neither a map nor a graph, so it does less than
    // the loading it stands beside.
    add("mapLoad/expat", files, countElements);
    benchmark::RunSpecifiedBenchmarks();
}

}  // namespace
}  // namespace Tovrane::Bench

int main(int argc, char** argv) {
    Tovrane::Log::setLevel(Tovrane::Log::Level::Warning);
    return Tovrane::Bench::benchMain(argc, argv, "bench", Tovrane::Bench::run);
}

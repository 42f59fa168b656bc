#pragma once

#include "engine/path_search.hpp"

#include <filesystem>
#include <memory>

/// What the game's own code is measured and checked against.
namespace Tovrane::Bench {

/// Boost.Graph on its fastest graph type, with the game's heuristic and with its arrays kept between
/// searches.
class BoostRouter {
public:
    explicit BoostRouter(const Engine::PointGraph& graph);
    ~BoostRouter();

    Engine::Path find(Engine::NodeId start, Engine::NodeId goal);
    std::uint64_t dijkstraCost(Engine::NodeId start, Engine::NodeId goal);

private:
    struct State;
    std::unique_ptr<State> state_;
};

Engine::NodeId nearestByLinearPass(const Engine::PointGraph& graph, Engine::Vec2 point);

/// A bare pass of the XML parser over a file.
std::size_t countElements(const std::filesystem::path& file);

}  // namespace Tovrane::Bench

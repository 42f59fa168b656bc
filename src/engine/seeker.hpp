#pragma once

#include "engine/path_search.hpp"
#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace Tovrane::Engine {

/// Asks the scene's path finder for routes. Keep one as a member of whatever moves.
class Seeker {
public:
    using Answer = std::function<void(const Path&)>;

    Seeker() = default;
    Seeker(const Seeker&) = delete;
    Seeker& operator=(const Seeker&) = delete;

    /// `onComplete` runs in a later frame, with an empty path when there is no route. It does not run at all
    /// once this seeker has asked again, has cancelled or is gone.
    void startPath(Vec2 start, Vec2 target, Answer onComplete);
    void cancel() { pending_.reset(); }

private:
    friend class PathFinder;

    struct Request {
        Vec2 start;
        Vec2 target;
        Answer onComplete;
        std::uint64_t frame;
    };

    std::shared_ptr<Request> pending_;
};

/// Answers the seekers of its scene. The newest one is the active one.
class PathFinder : public SceneObject {
public:
    /// The graph may be replaced in place, and must last as long as the scene steps this finder.
    explicit PathFinder(const PointGraph& graph) : graph_(graph) {}

protected:
    void onCreate() override;
    void update() override;

private:
    friend class Seeker;

    static inline Ref<PathFinder> active_;

    const PointGraph& graph_;
    PathSearch search_;
    std::vector<std::weak_ptr<Seeker::Request>> requests_;
};

}  // namespace Tovrane::Engine

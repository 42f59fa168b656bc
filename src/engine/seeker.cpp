/*
 * Queues route requests with the active path finder, which answers them in a later frame. The
 * queue holds them weakly, so a request dies as soon as its seeker drops it.
 */
#include "engine/seeker.hpp"

#include "engine/clock.hpp"
#include "engine/log.hpp"

#include <utility>

namespace Tovrane::Engine {

void Seeker::startPath(Vec2 start, Vec2 target, Answer onComplete) {
    pending_ = std::make_shared<Request>(Request{start, target, std::move(onComplete), clock().frame});
    PathFinder::active_->requests_.push_back(pending_);
}

void PathFinder::onCreate() {
    active_ = this;
}

void PathFinder::update() {
    // Taken out first: an answer may ask again.
    for (const auto& waiting : std::exchange(requests_, {})) {
        const auto request = waiting.lock();
        // Requests of this very frame go back into the queue, whichever of asker and finder
        // updates first.
        if (request && request->frame == clock().frame) {
            requests_.push_back(waiting);
        } else if (request) {
            const Path path = search_.findBetween(graph_, request->start, request->target);
            Log::guarded([&] { std::exchange(request->onComplete, {})(path); });
        }
    }
}

}  // namespace Tovrane::Engine

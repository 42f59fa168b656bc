#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/log.hpp"
#include "engine/ref.hpp"

namespace Tovrane::Engine {

/// An event with handlers, called in the order in which they were connected. A handler lasts no longer than
/// its subscriber, so nobody has to disconnect before dying.
template <class... Args>
class Signal {
public:
    void connect(const Trackable& subscriber, std::function<void(Args...)> handler) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->subscriber; });
        slots_.push_back(std::make_shared<Slot>(Slot{&subscriber, std::move(handler)}));
    }

    void disconnect(const Trackable& subscriber) {
        for (const auto& slot : slots_) {
            if (slot->subscriber == &subscriber) slot->subscriber = nullptr;
        }
    }

    void raise(Args... args) const {
        // A copy: a handler may connect another.
        for (const auto& slot : std::vector(slots_)) {
            if (slot->subscriber) Log::guarded([&] { slot->handler(args...); });
        }
    }

private:
    struct Slot {
        Ref<const Trackable> subscriber;
        std::function<void(Args...)> handler;
    };

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace Tovrane::Engine

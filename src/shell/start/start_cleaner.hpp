#pragma once

#include "engine/scene_object.hpp"

namespace Tovrane {

/// Puts its object in the state that a scene wants it in at the start, whatever state it was made in: hidden,
/// gone, or at the world's origin.
class StartCleaner : public Engine::Part {
public:
    struct Flags {
        bool hideOnStart = false;
        bool deleteOnStart = false;
        bool nullLocation = false;
    };

    StartCleaner(Engine::SceneObject& owner, Flags flags) : Part(owner), flags_(flags) {}

    const Flags& flags() const { return flags_; }

private:
    /// Once, when the object is made.
    void onCreate() override;

    Flags flags_;
};

}  // namespace Tovrane

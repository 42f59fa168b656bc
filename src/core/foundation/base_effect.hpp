#pragma once

#include "engine/scene_object.hpp"

namespace Tovrane {

/// A visual effect, spawned from a template, that hangs under an object until it is given back.
class BaseEffect : public Engine::SceneObject {
public:
    /// Puts the effect under `go`, on its very spot. Nothing happens for an object that is gone.
    void AttachEffect(Engine::SceneObject* go);
    /// Gives the effect back to the templates' database.
    void DetachEffect();
};

}  // namespace Tovrane

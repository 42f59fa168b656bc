#pragma once

#include "engine/scene_object.hpp"

namespace Tovrane {

/// Opens the game scene on the default city, which it first downloads if it is not stored. When that fails or
/// is aborted, the player chooses between another try and leaving.
class DefaultCityLoader : public Engine::SceneObject {
protected:
    void start() override { startRoutine(load()); }

private:
    Routine load();
};

}  // namespace Tovrane

/*
 * Applies the start flags to the owning object.
 */
#include "shell/start/start_cleaner.hpp"

namespace Tovrane {

void StartCleaner::onCreate() {
    Engine::SceneObject& object = sceneObject();
    // Without `hideOnStart` this switches on even an object made inactive.
    object.setActive(!flags_.hideOnStart);
    if (flags_.deleteOnStart) object.destroy();
    if (flags_.nullLocation) object.setPosition({0, 0});
}

}  // namespace Tovrane

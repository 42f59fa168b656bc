/*
 * Creates one scene object for each overlay layer and attaches it to this singleton as its parent.
 */
#include "citymap/map_base.hpp"

#include "engine/scene.hpp"

namespace Tovrane {

void MapBase::InitializeSingleton() {
    for (Ref<SceneObject>* node : {&PoliceNode, &ReportNode, &OtherNode, &PathsNode}) {
        *node = &Engine::scene().create<SceneObject>();
        (*node)->attachTo(this);
    }
}

}  // namespace Tovrane

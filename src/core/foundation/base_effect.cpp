/*
 * Hangs a spawned effect at its parent's origin; giving it back leaves pooling or destruction to
 * PrefabsDatabase.
 */
#include "core/foundation/base_effect.hpp"

#include "core/foundation/prefabs_database.hpp"

namespace Tovrane {

void BaseEffect::AttachEffect(Engine::SceneObject* go) {
    if (go == nullptr || go->isDoomed()) return;
    attachTo(go);
    setLocalPosition({});
}

void BaseEffect::DetachEffect() {
    PrefabsDatabase::instance->Despawn(this);
}

}  // namespace Tovrane

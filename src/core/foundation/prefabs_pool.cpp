/*
 * Keeps the idle copies in one stack for each template name, found through the object's own name.
 * A stack is in the map only while it holds a copy: AddToPool creates it on demand, and
 * GetFromPool removes it when the last copy leaves, handing the vector to stackPool_ for reuse.
 */
#include "core/foundation/prefabs_pool.hpp"

#include <fmt/format.h>

namespace Tovrane {

Engine::SceneObject& PrefabSetItem::instantiate() const {
    Engine::SceneObject& copy = Prefab();
    copy.name = name;
    return copy;
}

std::string PrefabSetItem::Name() const {
    if (!Prefab) return "EMPTY";
    return IsPooled ? fmt::format("{} (Pooled : initial {}, max {})", name, InitialPool, MaxPool) : name;
}

// A negative amount empties the pool, as max(-1, 0) is 0. Copies above the amount are destroyed at
// once, not at the end of the frame.
void PrefabsPool::SetAmount(const PrefabSetItem& item, int amount) {
    try {
        for (int count = GetObjectCount(item.name); count < amount; ++count) AddToPool(item.instantiate());
        while (GetObjectCount(item.name) > std::max(amount, 0)) GetFromPool(item.name)->destroyNow();
    } catch (...) {
        // If making a copy throws, the filling stops here and the copies pooled before it stay.
        Log::error("Missing object with amount {}", amount);
        Log::currentException();
    }
}

int PrefabsPool::GetObjectCount(const std::string& templateName) const {
    const auto stack = objects_.find(templateName);
    return stack == objects_.end() ? 0 : static_cast<int>(stack->second.size());
}

Engine::SceneObject* PrefabsPool::GetFromPool(const std::string& templateName) {
    const auto stack = objects_.find(templateName);
    if (stack == objects_.end()) return nullptr;
    // No test for an empty stack is needed, because one that runs empty is erased below.
    Engine::SceneObject* copy = stack->second.back();
    stack->second.pop_back();
    if (stack->second.empty()) {
        stackPool_.ReturnObject(std::move(stack->second));
        objects_.erase(stack);
    }
    copy->leavePool();
    return copy;
}

void PrefabsPool::AddToPool(Engine::SceneObject& object) {
    if (!objects_.contains(object.name)) objects_.emplace(object.name, stackPool_.GetObject());
    objects_[object.name].push_back(&object);
    object.enterPool();
    object.attachTo(this);
}

}  // namespace Tovrane

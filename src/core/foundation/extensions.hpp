#pragma once

#include "engine/log.hpp"
#include "engine/scene_object.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrane {

/// A callback that may be empty.
using Action = std::function<void()>;

namespace Extensions {

/// `a / b`, or 0 unless `b` is positive.
constexpr float SafeDiv(float a, float b) {
    return b > 0 ? a / b : 0;
}

/// True for no object, and for one that is destroyed or back in a pool.
template <class T>
bool IsNull(const Ref<T>& object) {
    return object.get() == nullptr;
}

namespace Detail {

/// The object itself when it is a `T`, then its parts that are, in their order.
template <class T>
std::vector<T*> componentsOf(Engine::SceneObject& object) {
    std::vector<T*> found;
    if (auto* itself = dynamic_cast<T*>(&object)) found.push_back(itself);
    for (Engine::Part* part : object.parts()) {
        if (auto* typed = dynamic_cast<T*>(part)) found.push_back(typed);
    }
    return found;
}

template <class T>
void collectBelow(Engine::SceneObject& object, bool includeDisabled, std::vector<T*>& found) {
    if (!includeDisabled && !object.isActive()) return;
    for (T* component : componentsOf<T>(object)) found.push_back(component);
    for (Engine::SceneObject* child : std::vector(object.childObjects())) {
        collectBelow(*child, includeDisabled, found);
    }
}

}  // namespace Detail

/// The object itself when it is a `T`, else its first part that is; null without one.
template <class T>
T* FindComponent(Engine::SceneObject& object) {
    const std::vector<T*> found = Detail::componentsOf<T>(object);
    return found.empty() ? nullptr : found.front();
}

/// The object's `T`, looked up once and then kept in `cache`, whatever becomes of it.
template <class T>
T* GetReference(Engine::SceneObject& object, T*& cache) {
    if (cache == nullptr) cache = FindComponent<T>(object);
    return cache;
}

/// Runs `action` on each direct child of the part's object, in their order. `includeDisabled` is there
/// for the callers' sake: children are visited whether active or not.
inline void PerformActionOnChildren(const Engine::Part& component,
                                    const std::function<void(Engine::SceneObject&)>& action,
                                    [[maybe_unused]] bool includeDisabled = false) {
    for (Engine::SceneObject* child : std::vector(component.sceneObject().childObjects())) action(*child);
}

/// Runs `action` on every `T` of the object and of everything below it; on inactive ones only when asked.
template <class T>
void PerformActionOnChildren(Engine::SceneObject& object, const std::function<void(T&)>& action,
                             bool includeDisabled = false) {
    std::vector<T*> found;
    Detail::collectBelow(object, includeDisabled, found);
    for (T* component : found) action(*component);
}

template <class T>
void PerformActionOnChildren(const Engine::Part& component, const std::function<void(T&)>& action,
                             bool includeDisabled = false) {
    PerformActionOnChildren<T>(component.sceneObject(), action, includeDisabled);
}

/// Runs `action` on every `T` of the object itself.
template <class T>
void PerformActionOnComponents(Engine::SceneObject& object, const std::function<void(T&)>& action) {
    for (T* component : Detail::componentsOf<T>(object)) action(*component);
}

/// As for the part's object; the first exception is logged and ends the walk.
template <class T>
void PerformActionOnComponents(const Engine::Part& component, const std::function<void(T&)>& action) {
    try {
        PerformActionOnComponents<T>(component.sceneObject(), action);
    } catch (...) {
        Log::currentException();
    }
}

}  // namespace Extensions

namespace Utils {

/// A key as error messages print it.
inline std::string checkKey(std::string_view key) {
    return std::string(key.empty() ? "(empty key/ID)" : key);
}

}  // namespace Utils
}  // namespace Tovrane

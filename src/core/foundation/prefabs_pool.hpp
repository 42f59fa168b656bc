#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/foundation/simple_pool.hpp"
#include "engine/scene.hpp"

namespace Tovrane {

/// A template: a named way to make a scene object, and how many idle copies of it to keep.
struct PrefabSetItem {
    std::string name;
    std::function<Engine::SceneObject&()> Prefab;
    bool IsPooled = false;
    int InitialPool = 0;
    int MaxPool = 0;

    template <class T>
    static PrefabSetItem of(std::string name) {
        return {std::move(name), []() -> Engine::SceneObject& { return Engine::scene().create<T>(); }};
    }

    /// `T::onRecycle` resets a copy for its next user.
    template <class T>
    static PrefabSetItem pooled(std::string name, int initial, int max) {
        return {name, of<T>(name).Prefab, true, initial, max};
    }

    /// A new copy, named like the template.
    Engine::SceneObject& instantiate() const;
    /// How the item reads in a list of templates.
    std::string Name() const;
};

using PrefabsSet = std::vector<PrefabSetItem>;

/// Holds the idle copies of the pooled templates as its children.
class PrefabsPool : public Engine::SceneObject {
public:
    /// Makes or destroys idle copies until there are that many.
    void SetAmount(const PrefabSetItem& item, int amount);
    int GetObjectCount(const std::string& templateName) const;

    /// An active copy, or null.
    Engine::SceneObject* GetFromPool(const std::string& templateName);
    void AddToPool(Engine::SceneObject& object);

private:
    using Stack = std::vector<Engine::SceneObject*>;

    std::map<std::string, Stack> objects_;
    SimplePool<Stack> stackPool_;
};

}  // namespace Tovrane

#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/foundation/prefabs_pool.hpp"
#include "core/foundation/singleton.hpp"

namespace Tovrane {

/// Makes the scene's objects from templates by name, and takes them back.
class PrefabsDatabase : public Singleton<PrefabsDatabase> {
public:
    explicit PrefabsDatabase(std::vector<PrefabsSet> sources = {}) : sources_(std::move(sources)) {}

    Ref<PrefabsPool> Pool;

    /// Registers a template and fills its pool. The first of a name stays.
    void AddToDictionary(const PrefabSetItem& item);

    bool Exists(const std::string& templateName) const { return dictionary_.contains(templateName); }
    /// Null, after an error line, for an unknown name.
    const PrefabSetItem* GetItem(const std::string& templateName) const;

    /// An active copy. Empty, after an error line, for an unknown name or a template that is no `T`.
    template <class T = Engine::SceneObject>
    Ref<T> Spawn(const std::string& templateName) {
        Engine::SceneObject* copy = spawnObject(templateName);
        T* typed = dynamic_cast<T*>(copy);
        if (copy && !typed) refuse(*copy, typeid(T));
        return typed;
    }

    /// Pools the object or destroys it at the end of the frame. Does nothing to one that is idle or doomed.
    void Despawn(Engine::SceneObject* object);

    void PreparePool(const std::string& templateName, int count);
    /// Destroys the idle copies beyond each template's maximum.
    void CleanupPool();

private:
    void InitializeSingleton() override;
    Engine::SceneObject* spawnObject(const std::string& templateName);
    void refuse(Engine::SceneObject& copy, const std::type_info& wanted);

    std::vector<PrefabsSet> sources_;
    std::map<std::string, PrefabSetItem> dictionary_;
};

}  // namespace Tovrane

#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/foundation/extensions.hpp"
#include "core/foundation/prefabs_pool.hpp"
#include "core/foundation/singleton.hpp"

namespace Tovrane {

/// Makes the scene's objects from templates by name, and takes them back.
class PrefabsDatabase : public Singleton<PrefabsDatabase> {
public:
    explicit PrefabsDatabase(std::vector<PrefabsSet> sources = {}) : sources_(std::move(sources)) {}

    Ref<PrefabsPool> Pool;
    bool isInitalized = false;

    /// Registers the templates of the sets it was made with. Only the first call does anything.
    void Initialize();
    /// Registers a template and fills its pool. The first of a name stays.
    void AddToDictionary(const PrefabSetItem& item);
    /// Registers loose templates, whose copies are never pooled.
    void AddToDatabase(const PrefabSetItem& item);
    void AddToDatabase(const std::vector<PrefabSetItem>& items);

    bool Exists(const std::string& templateName) const { return dictionary_.contains(templateName); }
    /// Null, after an error line, for an unknown name.
    const PrefabSetItem* GetItem(const std::string& templateName) const;

    /// The template's own object, inactive, for reading what every copy of it will be. Null, after an error
    /// line, for an unknown name.
    Engine::SceneObject* GetPrefabTemplate(const std::string& templateName);
    /// The template's `T`; null for an unknown name, and after an error line for a template without one.
    template <class T>
    T* GetPrefabTemplate(const std::string& templateName) {
        Engine::SceneObject* prototype = GetPrefabTemplate(templateName);
        if (!prototype) return nullptr;
        T* typed = Extensions::FindComponent<T>(*prototype);
        if (!typed) lacks(templateName, typeid(T));
        return typed;
    }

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
    void lacks(const std::string& templateName, const std::type_info& wanted) const;

    std::vector<PrefabsSet> sources_;
    std::map<std::string, PrefabSetItem> dictionary_;
    /// Made on first request; children of the database, so they go with it.
    std::map<std::string, Engine::SceneObject*> prototypes_;
};

}  // namespace Tovrane

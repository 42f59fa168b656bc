/*
 * Keeps the templates by name and moves their copies between the scene and the pool. Spawning
 * takes an idle copy if there is one and otherwise makes a new one. Despawn finds the template
 * again through the object's name, so a copy must keep its name while in use. The pool has to
 * exist before pooled templates are registered, which is why InitializeSingleton creates it before
 * it calls Initialize.
 */
#include "core/foundation/prefabs_database.hpp"

#include "engine/diagnostics.hpp"

namespace Tovrane {

void PrefabsDatabase::InitializeSingleton() {
    Log::info("PrefabsDatabase InitializeSingleton");
    Pool = &Engine::scene().create<PrefabsPool>();
    Pool->attachTo(this);
    Initialize();
}

void PrefabsDatabase::Initialize() {
    if (isInitalized) return;
    for (const PrefabsSet& set : sources_) {
        for (const PrefabSetItem& item : set) AddToDictionary(item);
    }
    isInitalized = true;
}

// The emplace in the second condition does the registering, so a repeated name is reported without
// touching the first item or its pool.
void PrefabsDatabase::AddToDictionary(const PrefabSetItem& item) {
    if (!item.Prefab) {
        Log::warning("Trying to add an empty template to PrefabsDatabase");
    } else if (!dictionary_.emplace(item.name, item).second) {
        Log::error("Trying to add second game object with name {} to PrefabsDatabase!", item.name);
    } else if (item.IsPooled) {
        Pool->SetAmount(item, item.InitialPool);
    }
}

void PrefabsDatabase::AddToDatabase(const PrefabSetItem& item) {
    PrefabSetItem loose = item;
    loose.IsPooled = false;
    AddToDictionary(loose);
}

void PrefabsDatabase::AddToDatabase(const std::vector<PrefabSetItem>& items) {
    for (const PrefabSetItem& item : items) AddToDatabase(item);
}

Engine::SceneObject* PrefabsDatabase::GetPrefabTemplate(const std::string& templateName) {
    if (const auto known = prototypes_.find(templateName); known != prototypes_.end()) return known->second;
    const PrefabSetItem* item = GetItem(templateName);
    if (!item) return nullptr;
    Engine::SceneObject& prototype = item->instantiate();
    // Idle as a pooled copy is, so that no search of the scene finds it; but in no pool, so never spawned.
    prototype.enterPool();
    prototype.attachTo(this);
    prototypes_.emplace(templateName, &prototype);
    return &prototype;
}

void PrefabsDatabase::lacks(const std::string& templateName, const std::type_info& wanted) const {
    Log::error("The template {} has no {}", templateName, Engine::typeName(wanted));
}

const PrefabSetItem* PrefabsDatabase::GetItem(const std::string& templateName) const {
    const auto found = dictionary_.find(templateName);
    // The pointer stays valid while more templates are added, since a std::map does not move its
    // entries.
    if (found != dictionary_.end()) return &found->second;
    Log::error("No object with name {} in PrefabsDatabase.", templateName);
    return nullptr;
}

Engine::SceneObject* PrefabsDatabase::spawnObject(const std::string& templateName) {
    const PrefabSetItem* item = GetItem(templateName);
    if (!item) return nullptr;
    // Null means only that no copy is idle. MaxPool therefore limits the idle copies, not how many
    // are in use.
    Engine::SceneObject* idle = Pool->GetFromPool(templateName);
    return idle ? idle : &item->instantiate();
}

void PrefabsDatabase::refuse(Engine::SceneObject& copy, const std::type_info& wanted) {
    Log::error("The template {} is not a {}", copy.name, Engine::typeName(wanted));
    // The copy is already active in the scene, so it has to go back rather than be left without an
    // owner.
    Despawn(&copy);
}

void PrefabsDatabase::Despawn(Engine::SceneObject* object) {
    // Without the isPooled test, a second Despawn would stack the same object twice and later hand
    // it to two users.
    if (!object || object->isPooled() || object->isDoomed()) return;
    const PrefabSetItem* item = GetItem(object->name);
    // With MaxPool 3 and 3 copies idle, 3 < 3 fails and the returned object is destroyed. An
    // unknown name ends the same way, after GetItem has logged it.
    if (item && item->IsPooled && Pool && Pool->GetObjectCount(item->name) < item->MaxPool) {
        Pool->AddToPool(*object);
    } else {
        object->destroy();
    }
}

// MaxPool is not consulted, so the pool may be filled beyond it until CleanupPool trims it.
void PrefabsDatabase::PreparePool(const std::string& templateName, int count) {
    if (const PrefabSetItem* item = GetItem(templateName)) Pool->SetAmount(*item, count);
}

void PrefabsDatabase::CleanupPool() {
    for (const auto& [templateName, item] : dictionary_) {
        if (item.IsPooled && Pool->GetObjectCount(templateName) > item.MaxPool) {
            Pool->SetAmount(item, item.MaxPool);
        }
    }
}

}  // namespace Tovrane

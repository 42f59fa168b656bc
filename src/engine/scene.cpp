/*
 * Steps the scene's objects through a frame in a fixed order: first starts, updates, due routines,
 * contacts, end-of-frame routines, burial of the destroyed and last the requested loads. Until the
 * burial the dead are only marked and stay in memory. A load that replaces the scene goes through
 * the same destruction and burial before its builder runs.
 */
#include "engine/scene.hpp"

#include <algorithm>

#include "engine/log.hpp"

namespace Tovrane::Engine {

SceneObject& Scene::adopt(std::unique_ptr<SceneObject> object) {
    SceneObject& adopted = *objects_.emplace_back(std::move(object));
    adopted.callHooks(&Hooks::onCreate);
    return adopted;
}

void Scene::define(const std::string& name, std::function<void()> build) {
    builders_[name] = std::move(build);
}

void Scene::load(const std::string& name) {
    // Drops what was requested before, additive requests included, whereas loadAdditive only
    // appends to the list.
    requests_.assign(1, {name, false});
}

void Scene::loadAdditive(const std::string& name) {
    requests_.push_back({name, true});
}

// Loops over the objects go by index throughout, since any hook may create more.
void Scene::step() {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        // Stays valid when a hook makes the list grow, since only the pointers move.
        SceneObject& object = *objects_[i];
        if (object.isActive() && !std::exchange(object.started_, true)) object.callHooks(&Hooks::start);
    }
    // An object made during these updates is reached too, but has not started, so its first update
    // comes next frame.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i]->started_) objects_[i]->updateWhileActive();
    }
    scheduler_.resumeDue();

    contacts_.find();
    // Between the two calls: find needs the trails, and a handler's travelTo in report belongs to
    // the next pass.
    for (const auto& object : objects_) object->trail_.clear();
    contacts_.report();

    scheduler_.resumeAtEndOfFrame();
    buryDoomed();
    // Taken out first, so a load that a builder requests waits for the next frame.
    for (const Request& request : std::exchange(requests_, {})) carryOut(request);
}

void Scene::carryOut(const Request& request) {
    const auto builder = builders_.find(request.name);
    if (builder == builders_.end()) {
        Log::error("There is no scene named '{}'", request.name);
        return;
    }
    if (!request.additive) {
        destroyObjects(false);
        name_ = request.name;
    }
    Log::guarded(builder->second);
    loaded.raise(request.name);
}

void Scene::destroyObjects(bool persistentToo) {
    // Newest first, so that the managers outlast what they made.
    for (std::size_t i = objects_.size(); i-- > 0;) {
        if (persistentToo || !objects_[i]->isPersistent()) objects_[i]->destroyNow();
    }
    buryDoomed();
}

void Scene::buryDoomed() {
    bool anyDoomed = false;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (!objects_[i]->doomed_) continue;
        anyDoomed = true;
        objects_[i]->destroyNow();
    }
    if (!anyDoomed) return;

    // Out of the list before any destructor runs: one may look into the scene.
    const auto firstDead = std::stable_partition(objects_.begin(), objects_.end(),
                                                 [](const auto& object) { return !object->destroyed_; });
    std::vector dead(std::make_move_iterator(firstDead), std::make_move_iterator(objects_.end()));
    objects_.erase(firstDead, objects_.end());
    // Must precede the freeing, as attachTo still reads the old parent's position.
    for (const auto& object : dead) {
        // Attached after its parent's destruction.
        for (SceneObject* orphan : std::vector(object->children_)) orphan->attachTo(nullptr);
    }
    while (!dead.empty()) dead.pop_back();
}

}  // namespace Tovrane::Engine

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene_object.hpp"
#include "engine/scheduler.hpp"
#include "engine/signal.hpp"
#include "engine/trigger.hpp"

namespace Tovrane::Engine {

/// Owns the scene objects and steps them, in the order of their creation.
class Scene {
public:
    /// Makes an active object and runs its `onCreate`.
    template <class T, class... Args>
    T& create(Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    SceneObject& adopt(std::unique_ptr<SceneObject> object);

    /// Names a scene and the function that creates its objects.
    void define(const std::string& name, std::function<void()> build);

    /// At the end of this frame, replaces all objects but the persistent ones by those of the named scene.
    void load(const std::string& name);
    /// At the end of this frame, adds the named scene's objects to those present.
    void loadAdditive(const std::string& name);
    bool isLoading() const { return !requests_.empty(); }

    /// The scene that was last loaded in place of another.
    const std::string& name() const { return name_; }

    /// Raised with a scene's name once its objects exist.
    Signal<const std::string&> loaded;

    /// The first object of that type, or null.
    template <class T>
    T* find() const {
        for (const auto& object : objects_) {
            auto* found = dynamic_cast<T*>(object.get());
            if (found && !object->destroyed_ && !object->pooled_) return found;
        }
        return nullptr;
    }
    std::size_t objectCount() const { return objects_.size(); }

    Scheduler& scheduler() { return scheduler_; }
    Contacts& contacts() { return contacts_; }

private:
    friend class Runtime;

    struct Request {
        std::string name;
        bool additive = false;
    };

    void step();
    void carryOut(const Request& request);
    void destroyObjects(bool persistentToo);
    void buryDoomed();

    Scheduler scheduler_;
    Contacts contacts_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::map<std::string, std::function<void()>> builders_;
    std::vector<Request> requests_;
    std::string name_;
};

Scene& scene();

}  // namespace Tovrane::Engine

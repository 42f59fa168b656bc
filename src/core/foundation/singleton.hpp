#pragma once

#include "engine/log.hpp"
#include "engine/scene_object.hpp"

namespace Tovrane {

/// Base of the managers: the scene holds one `T`, and the newest wins.
template <class T>
class Singleton : public Engine::SceneObject {
public:
    /// Empty while the scene has none.
    static inline Ref<T> instance;

    static T* getInstance() {
        if (!instance) Log::error("UNINITIALIZED ACESSS");
        return instance;
    }

protected:
    /// Runs right after the object has become the instance. Other managers may not exist yet.
    virtual void InitializeSingleton() {}

private:
    void onCreate() final {
        if (instance) static_cast<Engine::SceneObject&>(*instance).destroyNow();
        instance = static_cast<T*>(this);
        InitializeSingleton();
    }
};

}  // namespace Tovrane

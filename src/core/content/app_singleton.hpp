#pragma once

#include "engine/scene_object.hpp"

namespace Tovrane {

/// Base of a manager that lasts for the whole run: the first `T` stays, and later ones remove themselves.
template <class T>
class AppSingleton : public Engine::SceneObject {
public:
    /// Empty until one has been created.
    static inline Ref<T> instance;

protected:
    /// Runs only for the one that stays.
    virtual void InitializeSingleton() {}

private:
    void onCreate() final {
        if (instance) return destroyNow();
        instance = static_cast<T*>(this);
        keepAcrossScenes();
        InitializeSingleton();
    }
};

}  // namespace Tovrane

#pragma once

#include "engine/scene_object.hpp"

namespace Tovrane {

/// Base of the parts of a map object of type `T`. `T` may be incomplete where the part is declared.
template <class T>
class BaseComponent : public Engine::Part {
public:
    explicit BaseComponent(T& owner) : Part(owner), baseObject_(owner) {}

    T& BaseObject() const { return baseObject_; }

private:
    T& baseObject_;
};

}  // namespace Tovrane

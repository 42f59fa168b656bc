#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace Tovrane::Engine {

/// Base of whatever a `Ref` can point to.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { *alive_ = false; }

    /// True until the object's present life ends.
    const std::shared_ptr<bool>& lifeToken() const { return alive_; }

protected:
    /// Empties every `Ref` to the object, and any made later.
    void endLife() { *alive_ = false; }

    /// For an object that leaves a pool: the `Ref`s to its earlier life stay empty.
    void beginNewLife() { alive_ = std::make_shared<bool>(true); }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class EmptyRefError : public std::logic_error {
public:
    explicit EmptyRefError(const std::type_info& pointerType);
};

/// A pointer that does not own and never dangles: it reads as null once its object is destroyed or back in
/// a pool, and throws `EmptyRefError` when used then. `T` may be incomplete wherever no `Ref` is made.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), alive_(object ? object->lifeToken() : nullptr) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.get()) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* object = get()) return object;
        throw EmptyRefError(typeid(T*));
    }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace Tovrane::Engine

namespace Tovrane {
using Engine::Ref;
}

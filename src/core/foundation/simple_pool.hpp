/*
 * Lends out values last in, first out, and makes a fresh one when none is idle.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Tovrane {

/// A stack of idle values, kept for their allocations.
template <class T>
class SimplePool {
public:
    explicit SimplePool(std::function<void(T&)> clearFunction = {}) : clear_(std::move(clearFunction)) {}

    T GetObject() {
        if (objects_.empty()) return T();
        T object = std::move(objects_.back());
        objects_.pop_back();
        return object;
    }

    void ReturnObject(T object) {
        // Without a clear function a value is lent again just as it was returned, so PrefabsPool
        // gives back only emptied stacks.
        if (clear_) clear_(object);
        objects_.push_back(std::move(object));
    }

private:
    std::vector<T> objects_;
    std::function<void(T&)> clear_;
};

}  // namespace Tovrane

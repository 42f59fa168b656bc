#pragma once

#include "engine/ref.hpp"

#include <QString>

#include <vector>

namespace Tovrane {

/// Names a map object in the lists of the map view for as long as it lives.
inline QString mapKey(const Engine::Trackable& object) {
    return QString::number(reinterpret_cast<quintptr>(object.lifeToken().get()));
}

template <class T>
T* findByMapKey(const std::vector<Ref<T>>& objects, const QString& key) {
    for (const Ref<T>& object : objects) {
        if (object && mapKey(*object) == key) return object;
    }
    return nullptr;
}

}  // namespace Tovrane

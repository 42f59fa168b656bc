#pragma once

#include <type_traits>
#include <utility>

namespace Tovrane {

/// Stores the value and tells whether it differs from the old one. For controllers that read the game's
/// state every frame and must notify QML only of changes.
template <class T>
bool assign(T& field, std::type_identity_t<T> value) {
    if (field == value) return false;
    field = std::move(value);
    return true;
}

}  // namespace Tovrane

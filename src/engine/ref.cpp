/*
 * Words the error for an empty `Ref`, naming its pointer type.
 */
#include "engine/ref.hpp"

#include "engine/diagnostics.hpp"

namespace Tovrane::Engine {

EmptyRefError::EmptyRefError(const std::type_info& pointerType)
    : std::logic_error("Use of an empty " + typeName(pointerType)) {}

}  // namespace Tovrane::Engine

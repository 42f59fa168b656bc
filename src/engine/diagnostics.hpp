#pragma once

#include <string>
#include <typeinfo>

namespace Tovrane::Engine {

/// The type's name as it is written in the source.
std::string typeName(const std::type_info& type);

/// The calling functions, one a line, innermost first. `addr2line` turns the offsets into names.
std::string callStack();

}  // namespace Tovrane::Engine

/*
 * Turns type information and the current stack into readable text, using the C++ runtime and
 * glibc.
 */
#include "engine/diagnostics.hpp"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace Tovrane::Engine {
namespace {

// The functions used here return memory from malloc, which has to go back through free and not
// delete.
template <class T>
using Malloced = std::unique_ptr<T, decltype(&std::free)>;

}  // namespace

std::string typeName(const std::type_info& type) {
    const Malloced<char> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

std::string callStack() {
    std::array<void*, 16> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    const Malloced<char*> names(backtrace_symbols(frames.data(), count), &std::free);
    std::string stack;
    // Starts at 1 to leave out callStack itself, so at most 15 lines result. The names share one
    // allocation, so only the array is freed.
    for (int i = 1; names && i < count; ++i) stack.append(names.get()[i]).push_back('\n');
    return stack;
}

}  // namespace Tovrane::Engine

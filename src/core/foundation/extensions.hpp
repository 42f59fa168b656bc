#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Tovrane {

/// A callback that may be empty.
using Action = std::function<void()>;

namespace Extensions {

/// `a / b`, or 0 unless `b` is positive.
constexpr float SafeDiv(float a, float b) {
    return b > 0 ? a / b : 0;
}

}  // namespace Extensions

namespace Utils {

/// A key as error messages print it.
inline std::string checkKey(std::string_view key) {
    return std::string(key.empty() ? "(empty key/ID)" : key);
}

}  // namespace Utils
}  // namespace Tovrane

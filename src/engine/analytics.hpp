#pragma once

#include <string_view>

#include "engine/log.hpp"

namespace Tovrane::Engine {

/// Named events about play. They go to the local log and never leave the machine.
class Analytics {
public:
    void logEvent(std::string_view category, std::string_view action, std::string_view label = {},
                  long value = 0) const {
        Log::info("Analytics: {} {} '{}' {}", category, action, label, value);
    }
};

inline Analytics analytics() {
    return {};
}

}  // namespace Tovrane::Engine

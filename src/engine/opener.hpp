#pragma once

#include <functional>
#include <string>

#include "engine/launch_reset.hpp"

namespace Tovrane::Engine {

/// Hands an address to the system's browser, store or mail app, never through a shell.
class Opener {
public:
    /// Without one, nothing opens.
    static inline std::function<void(const std::string& url)> adapter;

    static void open(const std::string& url) {
        if (adapter) adapter(url);
    }

private:
    static inline const LaunchReset launchReset_{adapter};
};

}  // namespace Tovrane::Engine

#pragma once

#include <functional>
#include <vector>

namespace Tovrane::Engine {

/// Names the statics that last for one run of the app. A `Runtime` that ends gives them their initial values
/// again, so that one process can play many runs, as the tests do. Declare it after them:
///
///     static inline int lastTipId = 0;
///     static inline const Engine::LaunchReset launchReset{lastTipId};
class LaunchReset {
public:
    template <class... Values>
    explicit LaunchReset(Values&... statics) {
        (remember(statics), ...);
    }

    static void restoreAll() {
        for (const auto& restore : restorers()) restore();
    }

private:
    template <class Value>
    static void remember(Value& variable) {
        restorers().emplace_back([&variable, initial = variable] { variable = initial; });
    }

    static std::vector<std::function<void()>>& restorers() {
        static std::vector<std::function<void()>> all;
        return all;
    }
};

}  // namespace Tovrane::Engine

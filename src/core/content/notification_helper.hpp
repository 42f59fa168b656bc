#pragma once

#include <string>
#include <string_view>

#include "core/foundation/extensions.hpp"
#include "engine/launch_reset.hpp"

namespace Tovrane {

/// The popups and the overlay of the content loaders. No popup is shown while the sign-in has failed.
class NotificationHelper {
public:
    /// From a content popup until the player asks for another try.
    static inline bool isError = false;

    /// The text of that key, with "try again" and "exit".
    static void displayErrorPopup(std::string_view message);
    /// Two choices, and a third when it has a caption or an action; the texts come in already looked up.
    static void displayPopup(const std::string& message, const std::string& aText, Action onA,
                             const std::string& bText, Action onB, const std::string& cText = {},
                             Action onC = {});
    /// The overlay with a tip of the day. It cannot be aborted.
    static void displayLoader(const std::string& message);

    /// The action of every "try again".
    static void tryAgain();

private:
    static inline const Engine::LaunchReset launchReset_{isError};
};

}  // namespace Tovrane

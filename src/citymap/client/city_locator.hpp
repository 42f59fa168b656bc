#pragma once

#include "engine/launch_reset.hpp"
#include "engine/scene_object.hpp"

#include <string>

namespace Tovrane {

/// Once in a run of the app, offers to download the city that the player is in. A part of the menu's
/// controller: leaving the menu ends it, and the next menu starts it anew.
class CityLocator : public Engine::Part {
public:
    /// Cleared once the offer has had its turn, whatever came of it.
    static inline bool isFirstRunNotificationsEnabled = true;

    using Part::Part;

    /// For the menu's start.
    void checkIsFirstRun();

private:
    static Routine firstRunNotifications();
    static Routine getLocalizedCity();
    /// By position when the device tells it in time, else by network address.
    static Routine chooseRequest(std::string& address);
    static void offer(std::string_view answer);
    static void downloadLocalizedCity(const std::string& id, const std::string& name);

    static inline const Engine::LaunchReset launchReset_{isFirstRunNotificationsEnabled};
};

}  // namespace Tovrane

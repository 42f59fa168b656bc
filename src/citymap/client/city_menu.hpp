#pragma once

#include "core/duty/screens/screen_port.hpp"

#include <string>

namespace Tovrane {

/// What finding and downloading cities asks of the main menu.
class CityMenu : public ScreenPort<CityMenu> {
public:
    virtual ~CityMenu() = default;

    /// Puts a newly stored city at the top of the list and selects it, in the preview too if that is open.
    virtual void addStoredCity(const std::string& /*name*/, const std::string& /*id*/) {}
    /// Lets the campaign's tile of that city, if there is one, show that it is downloaded.
    virtual void refreshCampaignCity(const std::string& /*id*/) {}
    virtual void previewStoredCity(const std::string& /*id*/) {}

    /// `Preferences::searchTowns` has been turned on: the free-game window's toggle follows.
    virtual void tickSearchTowns() {}
    /// Closes every other window.
    virtual void openFreeGameWindow() {}
    /// Closes the campaign window if it is open and still lacks some of its cities; true if it did.
    virtual bool closeUnfinishedCareerWindow() { return false; }

    /// The call voices are loaded, so the menu's own start-up no longer needs the screen.
    virtual bool isContentLoaded() const { return true; }
};

inline CityMenu& cityMenu() {
    return CityMenu::current();
}

}  // namespace Tovrane

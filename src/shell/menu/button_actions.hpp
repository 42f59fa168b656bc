#pragma once

#include <string>

namespace Tovrane {

/// Actions that a menu button may be given.
struct ButtonActions {
    /// "Game" starts a free game in the current city, by way of the difficulty window unless its save has a
    /// difficulty. Any other scene, or a city whose map is not stored, only tells that there is no map.
    static void LoadScene(const std::string& name);
    /// Makes that the current city.
    static void SetCityName(const std::string& cityName);
    /// Opens the exit screen over the menu, whose only button ends the app.
    static void QuitGame();
};

}  // namespace Tovrane

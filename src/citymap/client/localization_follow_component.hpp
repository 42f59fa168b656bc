#pragma once

#include "core/foundation/singleton.hpp"

#include <optional>
#include <string>

namespace Tovrane {

/// Shows a player who is in or near the city that is being played where they are. The view reads the public
/// state.
class LocalizationFollowComponent : public Singleton<LocalizationFollowComponent> {
public:
    /// Degrees around the city's box within which the device gets a pointer.
    static constexpr float LOCALIZATION_EXTENSION = 0.5f;
    /// Seconds between two looks at the position.
    static constexpr float DELAY = 10;

    /// In the world; empty while the pointer is hidden.
    std::optional<Vec2> pointer;
    std::string latTestText;
    std::string lonTestText;
    bool isEnabled = true;

    /// The duty controller hands it the show-all state after each deployment and each settlement, so the
    /// pointer comes and goes with the other badges on the map.
    void changeVisibilityStatus(bool isVisible);
    /// Follows the device for as long as a deployment or a duty lasts.
    void run();
    bool isRunning() const { return polling_.isRunning(); }

protected:
    void start() override;

private:
    Routine locationControl();
    void localize();

    Engine::RoutineHandle polling_;
};

}  // namespace Tovrane

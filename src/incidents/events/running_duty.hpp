#pragma once

#include "core/duty/game_manager.hpp"

namespace Tovrane {

/// Shorthand for the events' timelines, nearly every line of which speaks to the duty controller.
inline GameManager& duty() {
    return *GameManager::instance;
}

}  // namespace Tovrane

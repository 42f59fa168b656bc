#pragma once

#include <exception>

namespace Tovrane {

/// Logs why a file of the player's could not be written, and tells the player.
void reportSaveFailure(const std::exception& error);

}  // namespace Tovrane

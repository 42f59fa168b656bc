/*
 * Gives management objects their defaults: buying throws, and the sprite path is empty, with a log
 * line.
 */
#include "core/model/game_logic_object.hpp"

#include <stdexcept>

#include "engine/log.hpp"

namespace Tovrane {

void GameLogicObject::buyThisType() {
    throw std::logic_error("\"" + getName() + "\" is not for sale");
}

std::string GameLogicObject::getSprite() const {
    Log::info("DEFAULT getSprite");
    return {};
}

}  // namespace Tovrane

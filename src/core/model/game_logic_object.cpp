#include "core/model/game_logic_object.hpp"

#include <stdexcept>

namespace Tovrane {

void GameLogicObject::buyThisType() {
    throw std::logic_error("\"" + getName() + "\" is not for sale");
}

}  // namespace Tovrane

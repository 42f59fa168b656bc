/*
 * Sends the currently selected unit to a building when the player presses or taps it. Both
 * gestures end in sendSelectedUnitHere, which takes the unit from GameManager and passes the
 * building's position to the unit's current state. A tap gives the order only in duty mode, while
 * a double press works outside it too, where the building also becomes the squad's home.
 */
#include "field/units/object_base.hpp"

#include "citymap/view/city_imput.hpp"
#include "core/duty/game_manager.hpp"
#include "core/model/infrastructure.hpp"
#include "core/model/police_squad.hpp"
#include "engine/clock.hpp"
#include "engine/log.hpp"
#include "field/units/police_base.hpp"

#include <fmt/core.h>

namespace Tovrane {

namespace {
constexpr double kDoubleClickTime = 0.5;  // real seconds
}

void ObjectInput::pressed() {
    const double now = Engine::clock().now;
    if (previousClickTime_ && now - *previousClickTime_ < kDoubleClickTime) {
        Log::info("Report double click");
        BaseObject().sendSelectedUnitHere();
    }
    previousClickTime_ = now;
}

void ObjectInput::Tapped() {
    if (CityImput::instance->pointerOverInterface) return;
    const GameManager& game = *GameManager::instance;
    if (!game.dutyMode) {
        Log::info("object base: {}", BaseObject().toString());
        return;
    }
    Log::info("OBJECT TAPPED: {}", BaseObject().toString());
    BaseObject().sendSelectedUnitHere();
}

std::string ObjectBase::toString() const {
    return infrastructure ? fmt::format("{} ({})", name, infrastructure->ofTypeId) : name;
}

void ObjectBase::sendSelectedUnitHere() {
    const Ref<PoliceBase> unit = GameManager::instance->SelectedPoliceTeam;
    if (!unit) return;
    unit->behaviour.getState().goToBase(position());
    if (!GameManager::instance->dutyMode) {
        // Longitude goes into x and latitude into y; PoliceBase::setDefaultLocation reads them
        // back in that order, so both places must change together.
        unit->squad->assignedToPlace = {static_cast<float>(infrastructure->lon),
                                        static_cast<float>(infrastructure->lat)};
    }
}

}  // namespace Tovrane

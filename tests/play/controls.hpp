#pragma once

#include "engine/vec2.hpp"

namespace Tovrane {
class CallPanelController;
class PoliceBase;
struct DragableTag;
struct Slot;
namespace Engine {
class SceneObject;
}
}  // namespace Tovrane

/// The gestures that all styles share, each made of the operations that the screens' controls call.
namespace Tovrane::Play::Controls {

/// Presses OK, closes the summary or waits behind the overlay. False when nothing covers the screen.
bool clearTheWay();

/// Takes the next step from the management screen to a running duty. Throws `CannotDeploy`.
void goOnDuty();

/// Drags the unit onto an incident, a building or a search sector.
void send(const PoliceBase& unit, const Engine::SceneObject& target);
void send(const PoliceBase& unit, Engine::Vec2 point);

/// Drags a thing of the management screen to the slot, and agrees to the price if there is one.
void move(const DragableTag& tag, const Slot& slot);

/// Null unless the incident window shows its call tab.
CallPanelController* openCall();

}  // namespace Tovrane::Play::Controls

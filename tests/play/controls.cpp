/*
 * Turns a player's intentions into calls on the screens' singletons, so every style that uses them
 * goes through the same steps. Nothing is remembered between calls; each function reads the
 * current state of the screens and acts on that alone. Callers try clearTheWay first and go on
 * only when it returns false.
 */
#include "play/controls.hpp"

#include "campaign/credits_manager.hpp"
#include "campaign/duty_summary.hpp"
#include "core/duty/game_manager.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/tip_manager.hpp"
#include "field/units/police_base.hpp"
#include "gameui/call/call_panel_controller.hpp"
#include "gameui/duty/gui_game_manager.hpp"
#include "gameui/incident/incident_window_controller.hpp"
#include "gameui/management/management_gui.hpp"
#include "gameui/management/managment_manager.hpp"
#include "gameui/map/map_keys.hpp"
#include "gameui/map/map_view.hpp"
#include "play/player.hpp"
#include "play/staffing.hpp"

namespace Tovrane::Play::Controls {
namespace {

void dragUnit(const PoliceBase& unit, const QString& target, Vec2 point) {
    const QString key = mapKey(unit);
    MapView::instance->startUnitDrag(key, {unit.position().x, unit.position().y});
    MapView::instance->dropUnit(key, target, {point.x, point.y});
}

}  // namespace

bool clearTheWay() {
    using enum PopUpManager::Button;
    PopUpManager& box = *PopUpManager::instance;
    if (box.alertPanel) {
        // A box that does not show Confirm is cancelled, so an open panel gets an answer either
        // way.
        box.press(box.button(Confirm).shown ? Confirm : Cancel);
    } else if (TipManager::instance->loader || CreditsManager::instance->canvasShown) {
        // True without any action: the caller must wait and ask again in a later frame.
        return true;
    } else if (TipManager::instance->tip) {
        TipManager::instance->changeTipStateOn(false);
    } else if (DutySummary::instance->isShown()) {
        DutySummary::instance->hideSummary();
    } else {
        return false;
    }
    return true;
}

// One call takes at most one step, so callers repeat it until the duty runs. It does nothing when
// none of the three states holds.
void goOnDuty() {
    if (GameManager::instance->deploymentMode) {
        GUIGameManager::instance->startDuty();
    } else if (ManagmentManager::instance->isPlacementShown()) {
        ManagementGUI::instance->leavePlacement();
    } else if (ManagmentManager::instance->takesInput()) {
        ManagementGUI::instance->cancelDrag();
        if (!Staffing::makeDeployable()) throw CannotDeploy();
        ManagementGUI::instance->deploy();
    }
}

void send(const PoliceBase& unit, const Engine::SceneObject& target) {
    dragUnit(unit, mapKey(target), target.position());
}

void send(const PoliceBase& unit, Vec2 point) {
    dragUnit(unit, {}, point);
}

void move(const DragableTag& tag, const Slot& slot) {
    DragHandeler& drag = ManagmentManager::instance->drag;
    // A refused drag ends here, so no box that was already open gets confirmed below.
    if (!drag.beginDrag(tag)) return;
    drag.drop(slot);
    if (PopUpManager::instance->alertPanel) PopUpManager::instance->press(PopUpManager::Button::Confirm);
}

CallPanelController* openCall() {
    if (!IncidentWindowController::instance->shown()) return nullptr;
    const auto calls = IncidentWindowController::instance->openCall().value<QObjectList>();
    // Only the first object counts, and the cast gives null if it is of another type.
    return calls.empty() ? nullptr : qobject_cast<CallPanelController*>(calls.front());
}

}  // namespace Tovrane::Play::Controls

/*
 * Keeps the display state of one unit: its selection, route line, speech bubble and status
 * picture. Selection arrives through the OnPoliceSelect event, which reaches each subscribed unit,
 * so one event marks the chosen unit and clears the others. The route line follows the selection
 * flag, and update counts the bubble's time down.
 */
#include "field/units/police_visual.hpp"

#include "citymap/road_script.hpp"
#include "citymap/view/camera_work.hpp"
#include "core/duty/game_events.hpp"
#include "core/foundation/prefabs_database.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "engine/clock.hpp"
#include "engine/log.hpp"
#include "field/units/police_base.hpp"

#include <utility>

namespace Tovrane {

namespace {
constexpr double kDoubleTapTime = 0.5;  // real seconds
}

void PoliceVisual::update() {
    if (textFeedTTL > 0.f) textFeedTTL -= Engine::clock().deltaTime;
    if (textFeedTTL <= 0.f) textFeedShown = false;
}

void PoliceVisual::SubscribeToEvents(GameEvents& events) {
    events.OnPoliceSelect.connect(*this,
                                  [this](const Ref<PoliceBase>& police) { OnPoliceSelect(police.get()); });
}

void PoliceVisual::UnSubscribeFromEvents(GameEvents& events) {
    events.OnPoliceSelect.disconnect(*this);
}

void PoliceVisual::OnPoliceSelect(const PoliceBase* police) {
    // Compares addresses, so a null unit matches nobody and clears the selection.
    if (police == &BaseObject()) {
        Select();
    } else {
        Deselect();
    }
}

void PoliceVisual::Deselect() {
    isSelected = false;
    showPathObject();
}

void PoliceVisual::setPathObject(Ref<RoadScript> line) {
    // The member is emptied before the old line goes back to the pool, so it never refers to a
    // despawned line. An empty argument just removes the line.
    if (pathObject) PrefabsDatabase::instance->Despawn(std::exchange(pathObject, {}).get());
    pathObject = std::move(line);
    showPathObject();
}

void PoliceVisual::showPathObject() {
    if (pathObject) pathObject->setActive(isSelected);
}

void PoliceVisual::Select() {
    if (PopUpManager::instance->popUp) return;
    isSelected = true;
    showPathObject();
    const double now = Engine::clock().now;
    // Selections at 10.0 and 10.3 are 0.3 apart, under 0.5, so the camera follows. The first
    // selection has no earlier time to compare with.
    if (lastTapTime_ && now - *lastTapTime_ < kDoubleTapTime) {
        Log::info("Team tapped TWICE");
        CameraWork::instance->follow(&BaseObject(), false);
    }
    lastTapTime_ = now;
}

void PoliceVisual::SetText(std::string text, float sec) {
    textFeed = std::move(text);
    textFeedTTL = sec;
    textFeedShown = Preferences::showTexts;
}

std::string PoliceVisual::statusIcon() const {
    return "Icons/Status/" + BaseObject().behaviour.getStateName() + "StatusIcon";
}

}  // namespace Tovrane

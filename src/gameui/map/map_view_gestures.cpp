/*
 * Passes the gestures that QML reports on to the rules: those on the bare map to CityImput and
 * CameraWork, those on markers to the object whose key the row carried. Marker calls look their
 * object up anew each time, so a key that no longer matches does nothing. Wheel turns and pinches
 * come in small parts, which are gathered in notches_ and pinched_ until they make a zoom step.
 */
#include "citymap/view/camera_work.hpp"
#include "citymap/view/city_imput.hpp"
#include "core/duty/game_manager.hpp"
#include "field/units/object_base.hpp"
#include "field/units/police_base.hpp"
#include "gameui/map/map_keys.hpp"
#include "gameui/map/map_view.hpp"
#include "incidents/report_base.hpp"

#include <cmath>

namespace Tovrane {
namespace {

constexpr float kWheelTurnPerNotch = 0.1f;
constexpr qreal kPinchPerZoomStep = 1.1;

Vec2 toVec(QPointF point) {
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

/// Calls from QML come from outside the frame, so nothing else would catch what they throw.
template <class T, class Action>
void with(const std::vector<Ref<T>>& objects, const QString& key, Action action) {
    if (T* object = findByMapKey(objects, key)) Log::guarded([&] { action(*object); });
}

// Unit gestures end in the unit's own input object, found through policeList.
template <class Action>
void withUnitInput(const QString& key, Action action) {
    with(GameManager::instance->policeList, key, [&](PoliceBase& unit) { action(unit.input); });
}

}  // namespace

void MapView::pressMap(QPointF point) {
    setPointerOverMap(true);  // a finger may not have hovered first
    Log::guarded([&] { CityImput::instance->Tapped(toVec(point)); });
}

void MapView::startMapDrag(QPointF point) {
    CityImput::instance->PanStart(toVec(point));
}

void MapView::dragMap(QPointF point) {
    CityImput::instance->Panned(toVec(point));
    // At once: the next move may come before the next frame, and is measured through the camera.
    refreshCamera(0);
}

void MapView::releaseMap() {
    if (CityImput::instance) CityImput::instance->Released();
}

void MapView::turnWheel(qreal notches) {
    // The remainder is kept for the next call: three turns of 0.4 make one step and leave about
    // 0.2, while 2.5 at once makes two steps and leaves 0.5.
    for (notches_ += notches; std::abs(notches_) >= 1; notches_ -= std::copysign(1.0, notches_)) {
        CameraWork::instance->turnWheel(notches_ > 0 ? kWheelTurnPerNotch : -kWheelTurnPerNotch);
    }
}

void MapView::pinch(qreal factor) {
    // Zero, NaN and infinity must not get into pinched_, which is a running product: NaN would
    // stay there for good, and infinity would never leave the loop below.
    if (!std::isnormal(factor) || factor < 0) return;
    // Each round hands over the whole product, then takes one step off it. From 1.25 the calls get
    // 1.25 and about 1.136, and about 1.033 is left for the next pinch.
    for (pinched_ *= factor; pinched_ >= kPinchPerZoomStep || pinched_ <= 1 / kPinchPerZoomStep;) {
        CityImput::instance->OnScaleGesture(static_cast<float>(pinched_));
        pinched_ *= pinched_ > 1 ? 1 / kPinchPerZoomStep : kPinchPerZoomStep;
    }
}

void MapView::setPointerOverMap(bool over) {
    if (CityImput::instance) CityImput::instance->pointerOverInterface = !over;
}

void MapView::setInterfaceSelected(bool selected) {
    if (CityImput::instance) CityImput::instance->interfaceSelected = selected;
}

void MapView::pressIncident(const QString& key) {
    // As in pressMap, a finger may land on the marker without having hovered over the map.
    setPointerOverMap(true);
    with(GameManager::instance->reportList, key, [](ReportBase& report) { report.click(); });
}

void MapView::pressBuilding(const QString& key) {
    with(GameManager::instance->infastructureList, key,
         [](ObjectBase& building) { building.input.pressed(); });
}

void MapView::tapUnit(const QString& key) {
    withUnitInput(key, [](PoliceInput& input) { input.Tapped(); });
}

void MapView::startUnitDrag(const QString& key, QPointF finger) {
    withUnitInput(key, [&](PoliceInput& input) { input.PanStart(toVec(finger)); });
}

void MapView::dragUnit(const QString& key, QPointF finger) {
    withUnitInput(key, [&](PoliceInput& input) { input.Panned(toVec(finger)); });
}

void MapView::dropUnit(const QString& key, const QString& target, QPointF finger) {
    withUnitInput(key, [&](PoliceInput& input) {
        const GameManager& game = *GameManager::instance;
        // Incidents are searched before buildings. A target that matches neither, such as one that
        // has just left the map, makes the drop count for the point under the finger.
        if (ReportBase* report = findByMapKey(game.reportList, target)) {
            input.Released(*report);
        } else if (ObjectBase* building = findByMapKey(game.infastructureList, target)) {
            input.Released(*building);
        } else {
            input.Released(toVec(finger));
        }
    });
    // Stands outside the guarded action, so the drag is ended even if Released throws.
    cancelUnitDrag(key);
}

void MapView::cancelUnitDrag(const QString& key) {
    if (GameManager::instance) withUnitInput(key, [](PoliceInput& input) { input.PanComplete(); });
}

}  // namespace Tovrane

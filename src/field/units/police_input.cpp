#include "field/units/police_input.hpp"

#include "citymap/city_data.hpp"
#include "citymap/view/city_imput.hpp"
#include "core/duty/game_manager.hpp"
#include "core/foundation/prefabs_database.hpp"
#include "core/model/police_squad.hpp"
#include "engine/log.hpp"
#include "field/units/object_base.hpp"
#include "field/units/police_base.hpp"

#include <cmath>
#include <utility>

namespace Tovrane {

namespace {
constexpr float kPreviewDelay = 0.35f;  // real seconds
/// World units on each axis: a finger this near the unit points nowhere yet.
constexpr float kDeadZone = 1.f;
}  // namespace

void PoliceInput::Tapped() {
    if (!CityImput::instance->interfaceSelected) select();
}

void PoliceInput::select() {
    if (BaseObject().interactable) {
        GameManager::instance->gameEvents.RaiseOnPoliceSelect(&BaseObject());
        Log::info("Police Base Pressed");
    }
}

void PoliceInput::PanStart(Vec2 finger) {
    if (!BaseObject().interactable || CityImput::instance->interfaceSelected) return;
    GameManager::instance->gameEvents.RaiseOnPoliceSelect(&BaseObject());
    Log::info("pan start");
    finger_ = finger;
    isDragging_ = true;
    preview_.stop();
    preview_ = startRoutine(createPath());
}

void PoliceInput::Released(Vec2 mapPoint) {
    if (isDragging_) GameManager::instance->mapPointSelected(mapPoint);
}

void PoliceInput::Released(ObjectBase& building) {
    if (isDragging_) building.sendSelectedUnitHere();
}

void PoliceInput::Released(ReportBase& report) {
    if (const auto selected = GameManager::instance->SelectedPoliceTeam; isDragging_ && selected) {
        selected->GoToReport(report);
    }
}

void PoliceInput::PanComplete() {
    if (!std::exchange(isDragging_, false)) return;
    preview_.stop();
    seeker_.cancel();
    GameManager::instance->setAllReportsVisual(VISUAL_TYPES::BACK);
    if (pathObject_) PrefabsDatabase::instance->Despawn(std::exchange(pathObject_, {}));
}

Routine PoliceInput::createPath() {
    while (isDragging_) {
        startPreview();
        // In front, also those that appear during the drag, so that the finger can be released on them.
        GameManager::instance->setAllReportsVisual(VISUAL_TYPES::FRONT);
        co_await Engine::seconds(kPreviewDelay);
    }
}

void PoliceInput::startPreview() {
    const Vec2 start = BaseObject().position();
    if (std::abs(finger_.x - start.x) <= kDeadZone && std::abs(finger_.y - start.y) <= kDeadZone) return;
    if (BaseObject().squad->vehicleType().flies()) {
        // Straight to the finger, which takes the end marker.
        showPreview({finger_, start});
    } else {
        // In the route's order: the end marker stays on the first node, beside the unit.
        seeker_.startPath(start, finger_, [this](const Engine::Path& route) { showPreview(route.points); });
    }
}

void PoliceInput::showPreview(const std::vector<Vec2>& points) {
    const int size = static_cast<int>(points.size());
    if (pathObject_) {
        pathObject_->setRoadSize(size);
    } else {
        pathObject_ = CityData::instance->GetNewPathLine(size);
    }
    for (int index = 0; index < size; ++index) pathObject_->SetPosition(index, points[index]);
}

}  // namespace Tovrane

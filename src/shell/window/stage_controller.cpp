/*
 * Keeps the list of open views in step with the scene and passes each frame on to the overlay's
 * controllers. Signals drive the views and the orientation; `refresh` drives the rest.
 */
#include "shell/window/stage_controller.hpp"

#include "core/services/game_orientation.hpp"
#include "engine/clock.hpp"
#include "engine/log.hpp"
#include "widgets/assign.hpp"
#include "widgets/sliding_panel_component.hpp"

namespace Tovrane {

StageController::StageController() {
    SceneView::opened.connect(*this, [this](SceneView& view) { add(view); });
    ScreenOrientationComponent::onScreenOrientationChange.connect(*this, [this](auto) {
        followOrientation();
        Log::info("OnScreenOrientationChange");
    });
    // The signal tells only of later changes, so the first value is read here.
    followOrientation();
}

void StageController::refresh() {
    BasicSlidingPanelComponent::glideAll(Engine::clock().deltaTime);
    popUp_.refresh();
    loading_.refresh();
    console_.refresh();
}

void StageController::add(SceneView& view) {
    // Keys are not reused, so a view still finds its row after others have gone: when view 1 of 0,
    // 1, 2 closes, key 2 is at index 1.
    const int key = nextViewKey_++;
    views_.setRows(views_.rows() +
                   KeyedListModel::Rows{{{"key", key}, {"view", QVariant::fromValue(&view)}}});
    // Connected after the view's own loader, which must unload before its row goes.
    connect(&view, &SceneView::closing, this, [this, key] {
        KeyedListModel::Rows rest = views_.rows();
        rest.removeAt(views_.indexOf(key));
        views_.setRows(rest);
    });
}

void StageController::followOrientation() {
    if (assign(portrait_, !GameOrientation::isLandscape())) Q_EMIT portraitChanged();
}

}  // namespace Tovrane

#include "gameui/duty/tab_scroll_controller.hpp"

#include "core/services/game_orientation.hpp"

namespace Tovrane {

void TabScrollController::showHide() {
    if (hidden_) {
        show();
    } else {
        setHidden(true);
    }
}

void TabScrollController::show() {
    if (empty_ && !GameOrientation::isLandscape()) return;
    setHidden(false);
    if (linkedTabScrollPanel) linkedTabScrollPanel->makeWay();
}

void TabScrollController::makeWay() {
    if (!GameOrientation::isLandscape()) setHidden(true);
}

void TabScrollController::reset() {
    setHidden(!GameOrientation::isLandscape());
}

void TabScrollController::setEmpty(bool empty) {
    empty_ = empty;
    if (empty) makeWay();
}

void TabScrollController::setHidden(bool hidden) {
    if (hidden_ == hidden) return;
    hidden_ = hidden;
    Q_EMIT hiddenChanged();
}

}  // namespace Tovrane

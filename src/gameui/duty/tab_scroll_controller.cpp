/*
 * Opens and closes one list. Showing it closes the linked list, but closing leaves the partner
 * alone, so two lists linked to each other cannot loop. Changes go through setHidden, which
 * signals only real ones.
 */
#include "gameui/duty/tab_scroll_controller.hpp"

namespace Tovrane {

void TabScrollController::showHide() {
    if (hidden_) {
        show();
    } else {
        setHidden(true);
    }
}

void TabScrollController::show() {
    if (empty_) return;
    setHidden(false);
    if (linkedTabScrollPanel) linkedTabScrollPanel->close();
}

void TabScrollController::close() {
    setHidden(true);
}

void TabScrollController::setEmpty(bool empty) {
    empty_ = empty;
    if (empty) close();
}

void TabScrollController::setHidden(bool hidden) {
    if (hidden_ == hidden) return;
    hidden_ = hidden;
    Q_EMIT hiddenChanged();
}

}  // namespace Tovrane

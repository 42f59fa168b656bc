/*
 * Counts clicks that follow each other closely and runs the action at the wanted number.
 */
#include "shell/aids/multiple_click_input.hpp"

#include "engine/clock.hpp"

namespace Tovrane {

void MultipleClickInput::click() {
    const double now = Engine::clock().now;
    // A late click is not lost: it starts a new series as its first click.
    count_ = count_ == 0 || now - lastClickTime_ <= maxClickDeltaTime ? count_ + 1 : 1;
    if (count_ >= numOfClicks) {
        if (action) action();
        count_ = 0;
    }
    lastClickTime_ = now;
}

}  // namespace Tovrane

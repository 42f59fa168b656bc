/*
 * Counts game time down, deactivates the timer before running its end actions once the time falls
 * below zero, and shows the seconds left in its text.
 */
#include "field/scene/event_timer.hpp"

#include <cmath>

#include "engine/log.hpp"
#include "engine/text.hpp"

namespace Tovrane {

void EventTimer::iterate(float virtualTime) {
    timeLeft -= virtualTime;
    // Logs only when the whole second changes: 4.2 to 3.9 writes a line, 3.9 to 3.5 does not.
    if (std::trunc(timeLeft) != loggedSeconds_) {
        loggedSeconds_ = std::trunc(timeLeft);
        Log::info("Timer {} TTL: {}", id, timeLeft);
    }
    if (timeLeft < 0) {
        isActive = false;
        executeActionsOnEnd();
    }
}

std::string EventTimer::getName() const {
    return Text::replaceAll(text, "{1}", wholeSeconds(timeLeft));
}

}  // namespace Tovrane

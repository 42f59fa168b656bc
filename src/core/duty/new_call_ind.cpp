/*
 * Rings for a waiting call, counts down in iterate and tells GameManager whether the call was
 * answered or missed.
 */
#include "core/duty/new_call_ind.hpp"

#include "core/duty/game_manager.hpp"

namespace Tovrane {

void NewCallInd::newCall(std::shared_ptr<Conversation> call) {
    conversation = std::move(call);
    GameManager::instance->SetTimeSpeedMx(GameSpeed::kNormal, false);
    timeLeft = TIME_TO_ANSWER;
    hidden = false;
    ring_.play("Audio/Ring", true);
}

// hideIndicator keeps the conversation, so hidden is what tells a late pick-up from a valid one.
void NewCallInd::newCallAnswered() {
    if (!hidden && conversation) GameManager::instance->newCallAnswered(conversation);
}

void NewCallInd::hideIndicator() {
    hidden = true;
    ring_.stop();
}

void NewCallInd::iterate(float dt) {
    if (hidden) return;
    timeLeft -= dt;
    if (timeLeft > 0 || !conversation) return;
    GameManager::instance->newCallFailed(conversation);
    hideIndicator();
}

}  // namespace Tovrane

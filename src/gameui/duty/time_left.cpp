/*
 * Shows the remaining duty time and the game speed as a clock and a row of buttons. The clock is
 * signalled on every update, the buttons only when their state differs. A press goes to the rules,
 * and the highlight is then read back from them.
 */
#include "gameui/duty/time_left.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/duty/game_manager.hpp"
#include "core/services/preferences_edit.hpp"

namespace Tovrane {
namespace {

// QML names a button by its index here, so the order matters, and pause must stay at kPauseButton.
constexpr std::array kSpeeds{GameSpeed::kPaused, GameSpeed::kSlow, GameSpeed::kNormal, GameSpeed::kFast,
                             GameSpeed::kFastest};
constexpr int kPauseButton = 0;
constexpr qreal kHandSpeed = 30;  // degrees per game second
constexpr qreal kFullTurn = 360;
constexpr int kSecondsPerMinute = 60;

}  // namespace

QString TimeLeft::minutesAndSeconds(float seconds) {
    // Negative times count as zero and fractions are dropped: 65.9 gives "1:05".
    const int whole = static_cast<int>(std::max(seconds, 0.f));
    return QString::asprintf("%d:%02d", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

void TimeLeft::press(int button) {
    // For an index outside the list, value() gives false, so at() is not reached with one.
    if (usable().value(button)) GameManager::instance->chooseTimeSpeed(kSpeeds.at(button));
    refreshButtons();
}

int TimeLeft::stepCount() {
    return kSpeeds.size();
}

QList<bool> TimeLeft::usable() const {
    QList<bool> usable(kSpeeds.size(), !buttons_.locked);
    usable[kPauseButton] = !buttons_.locked && buttons_.canPause;
    return usable;
}

void TimeLeft::update() {
    const GameManager& game = *GameManager::instance;
    const float length = PreferencesEdit::instance->dutyTimeDef;
    timeLeft_ = game.timeLeft;
    // With a length of 600 and 450 left the fill is 0.25. A length of zero shows a full clock and
    // avoids the division.
    clockFill_ = length > 0 ? std::clamp((length - timeLeft_) / length, 0.f, 1.f) : 1;
    if (game.dutyMode) handAngle_ = std::fmod(handAngle_ + kHandSpeed * game.getGameTimeDelta(), kFullTurn);
    Q_EMIT clockChanged();
    refreshButtons();
}

void TimeLeft::refreshButtons() {
    const GameManager& game = *GameManager::instance;
    // Before the duty a choice is only kept, for the first call to return to.
    Buttons now{.locked = game.speedButtonsLocked, .canPause = !game.IsExpertDifficulty()};
    const auto* const speed = std::ranges::find(kSpeeds, game.timeSpeed);
    // The highlight stays at -1 for a speed without a button, and for a pause that the player may
    // not choose.
    if (speed != kSpeeds.end() && (*speed != GameSpeed::kPaused || now.canPause)) {
        now.highlighted = static_cast<int>(speed - kSpeeds.begin());
    }
    if (now == buttons_) return;
    buttons_ = now;
    Q_EMIT buttonsChanged();
}

}  // namespace Tovrane

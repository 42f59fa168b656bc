/*
 * Mirrors the credits manager's card for QML. A change copies all the fields before one signal
 * goes out, so bindings never see half of a new card. The start of a card is passed on as a signal
 * of its own.
 */
#include "gameui/credits/title_card_controller.hpp"

#include "campaign/credits_manager.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane {

void TitleCardController::onCreate() {
    CreditsManager::instance->changed.connect(*this, [this] {
        const CreditsManager& credits = *CreditsManager::instance;
        shown_ = credits.canvasShown;
        closing_ = credits.pictureShown;
        skippable_ = credits.playingCredits;
        title_ = toQt(credits.card.title);
        subtitle_ = toQt(credits.card.subtitle).trimmed();
        Q_EMIT changed();
    });
    CreditsManager::instance->cardStarted.connect(*this, [this] { Q_EMIT cardStarted(); });
}

int TitleCardController::cardMilliseconds() const {
    // The cast drops any fraction of a millisecond.
    return static_cast<int>(CreditsManager::secondsPerAnim * 1000);
}

void TitleCardController::skip() {
    Log::guarded([] { CreditsManager::instance->HideCredits(); });
}

}  // namespace Tovrane

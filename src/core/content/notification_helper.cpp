/*
 * Shows the content loaders' popups and loading overlay, and records in isError that a popup went
 * up. Both popup methods first clear the overlay, and leave the flag alone when sign-in has failed
 * or there is no achievement manager. Try again leads back to ExternalAssetsManager, which resets
 * the flag and loads anew.
 */
#include "core/content/notification_helper.hpp"

#include "campaign/achievement_manager.hpp"
#include "core/content/external_assets_manager.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/tip_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/runtime.hpp"

namespace Tovrane {
namespace {

/// False when no popup may be shown.
bool makeWayForPopup() {
    if (!AchievementManager::instance || AchievementManager::isAuthenticationError()) return false;
    TipManager& overlay = *TipManager::instance;
    overlay.tip = overlay.loader = overlay.abortButton = false;
    return true;
}

}  // namespace

void NotificationHelper::displayErrorPopup(std::string_view message) {
    if (!makeWayForPopup()) return;
    PopUpManager::instance->displayPopUp(
        WendraxManager::Get(message), {}, tryAgain, [] { Engine::runtime().quit(); }, true);
    // Set just when a popup was shown, as the content load reads it to tell a reported failure
    // from an unreported one.
    isError = true;
}

void NotificationHelper::displayPopup(const std::string& message, const std::string& aText, Action onA,
                                      const std::string& bText, Action onB, const std::string& cText,
                                      Action onC) {
    if (!makeWayForPopup()) return;
    PopUpManager::instance->displayPopUp(message, aText, std::move(onA), bText, std::move(onB), cText,
                                         std::move(onC));
    isError = true;
}

void NotificationHelper::displayLoader(const std::string& message) {
    TipManager& overlay = *TipManager::instance;
    overlay.displayLoaderWithTip(message, !overlay.tip, true);
    // These two follow the call, so they hold whatever it set.
    overlay.abortButton = false;
    overlay.setButtonsVisible(false);
}

void NotificationHelper::tryAgain() {
    if (ExternalAssetsManager::instance) ExternalAssetsManager::instance->tryLoadAgain();
}

}  // namespace Tovrane

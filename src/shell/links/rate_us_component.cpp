/*
 * Shows the rating box when the duty summary asks for it, and remembers a choice to rate or to
 * refuse for good.
 */
#include "shell/links/rate_us_component.hpp"

#include "campaign/duty_summary.hpp"
#include "core/services/mobile_store.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences_edit.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/preference_store.hpp"

namespace Tovrane {
namespace {

void neverAskAgain() {
    // Changed both in memory for this session and in the store for the next ones.
    PreferencesEdit::instance->isRateUsEnabled = false;
    Engine::prefs().setSwitch("isRateUsEnabled", false);
}

void rate() {
    MobileStore::goToStore();
    neverAskAgain();
}

}  // namespace

void RateUsComponent::InitializeSingleton() {
    // Reads the summary's instance, which must exist by now.
    DutySummary::instance->ratingWanted.connect(*this, displayPopUp);
}

void RateUsComponent::rateOnMarket() {
    MobileStore::goToStore();
}

void RateUsComponent::displayPopUp() {
    // A box that is up already, such as a failed save's, matters more.
    if (!MobileStore::hasStore() || PopUpManager::instance->alertPanel) return;
    // Rating and "never" both end the asking. "Later" has an empty action, so the setting stays
    // and the box can return.
    PopUpManager::instance->displayPopUpWithHeader(
        WendraxManager::Get("rateUs.title"), "Ui/star", WendraxManager::Get("rateUs.message"),
        WendraxManager::Get("rateUs.rate"), rate, WendraxManager::Get("rateUs.later"), {},
        WendraxManager::Get("rateUs.never"), neverAskAgain);
}

}  // namespace Tovrane

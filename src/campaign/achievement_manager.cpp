#include "campaign/achievement_manager.hpp"

#include <array>

#include "core/services/mobile_store.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/tip_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/game_service.hpp"
#include "engine/runtime.hpp"

namespace Tovrane {
namespace {

struct Row {
    const char* id;
    int steps = 0;
};

constexpr auto kAchievements = std::to_array<Row>({
    {"achiv_field"},
    {"achiv_heart"},
    {"achiv_valor", 3},
    {"achiv_meritorius", 30},
    {"achiv_community"},
    {"achiv_lifesaving"},
    {"achiv_driving", 50},
    {"achiv_tactical"},
    {"achiv_advanced"},
    {"achiv_sacrefice"},
    {"achiv_honor"},
    {"achiv_smile"},
    {"achiv_meds", 50},
    {"achiv_fires", 50},
    {"achiv_intern", 15},
    {"achiv_above"},
    {"achiv_honorary"},
    {"achiv_overtime"},
});

void hideLoader() {
    if (TipManager::instance) TipManager::instance->loader = false;
}

}  // namespace

const NiceDictionary<Achievement>& AchievementManager::table() {
    static const auto all = [] {
        NiceDictionary<Achievement> made;
        for (const auto& [id, steps] : kAchievements) made.Add(id, {.id = id, .valueCondition = steps});
        return made;
    }();
    return all;
}

void AchievementManager::unlockAchievement(const std::string& v) {
    Engine::gameService().unlock(table()[v].id);
}

void AchievementManager::setAchievementStat(const std::string& stat_ID, int changeValue,
                                            const std::string& achivID) {
    Log::debug("{} grows by {}", stat_ID, changeValue);
    Engine::gameService().increment(achivID, changeValue, table()[achivID].valueCondition);
}

void AchievementManager::InitializeSingleton() {
    Engine::gameService().unlocked.connect(*this, [this](const std::string& id) {
        notices_.push_back(id);
        if (notices_.size() == 1) startRoutine(showNotices());
    });
}

Routine AchievementManager::showNotices() {
    while (!notices_.empty()) {
        changed.raise();
        co_await Engine::seconds(kNoticeSeconds);
        notices_.pop_front();
    }
    changed.raise();
}

void AchievementManager::showAchievements() {
    if (!Preferences::showAchievements) {
        PopUpManager::instance->displayPopUp("Sorry, achievements are not yet available.");
        return;
    }
    for (auto& [id, achievement] : allAchievements) {
        const auto progress = Engine::gameService().progress(id);
        achievement.unlocked = progress.unlocked;
        achievement.currentValue = progress.steps;
    }
    windowShown = true;
    changed.raise();
}

void AchievementManager::hideAchievementWindow() {
    windowShown = false;
    changed.raise();
}

bool AchievementManager::isAuthenticationError() {
    return PopUpManager::signInFailed;
}

void AchievementManager::signInToGameService() {
    // The answer may outlive the scene.
    Engine::gameService().signIn([self = Ref<AchievementManager>(this)](bool success) {
        if (!self) return;
        if (success) {
            self->onSignedIn();
        } else {
            self->onSignInFailed();
        }
    });
}

void AchievementManager::TryAgain() {
    TipManager::instance->displayLoaderWithTip(WendraxManager::Get("popup.loader.please_wait"), false, true);
    startRoutine(waitForAuthentication());
    Engine::gameService().signIn([self = Ref<AchievementManager>(this)](bool success) {
        if (self) self->onRetryAnswered(success);
    });
}

Routine AchievementManager::waitForAuthentication() {
    isOnAuthenticate = true;
    for (float waited = 0; isOnAuthenticate && waited < kSignInPatience;
         waited += Engine::clock().deltaTime) {
        co_await Engine::nextFrame();
    }
    if (isOnAuthenticate) {
        hideLoader();
        showSignInPopup();
    }
    isOnAuthenticate = false;
}

void AchievementManager::onRetryAnswered(bool success) {
    hideLoader();
    isOnAuthenticate = false;
    if (!success) {
        onSignInFailed();
        return;
    }
    onSignedIn();
    PopUpManager::instance->hidePopUp();
    signedInAgain.raise();
}

void AchievementManager::onSignedIn() {
    PopUpManager::signInFailed = false;
    if (allAchievements.empty()) allAchievements = table();
    if (const auto days = Engine::gameService().daysSinceLastPlayed()) {
        Log::info("It has been {} days", *days);
    } else {
        Log::warning("Cannot get stats!");
    }
}

void AchievementManager::onSignInFailed() {
    if (Engine::scene().name() == "Menu" && TipManager::instance) {
        hideLoader();
        TipManager::instance->tip = false;
        TipManager::instance->abortButton = false;
    }
    showSignInPopup();
    PopUpManager::signInFailed = true;
}

void AchievementManager::showSignInPopup() {
    const Ref<AchievementManager> self(this);
    PopUpManager::instance->displayPopUp(
        WendraxManager::Get("mobile.gameservice.authenticationerror2"),
        MobileStore::hasAuthenticationErrorInfoPage() ? MobileStore::goToAuthenticationErrorInfoPage
                                                      : nullptr,
        MobileStore::hasGameServiceStore() ? MobileStore::goToGameServiceStore : nullptr,
        [self] { self->TryAgain(); }, [] { Engine::runtime().quit(); }, false);
}

}  // namespace Tovrane

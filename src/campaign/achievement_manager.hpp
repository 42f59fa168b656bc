#pragma once

#include <deque>
#include <string>

#include "campaign/achievement.hpp"
#include "core/foundation/nice_dictionary.hpp"
#include "core/foundation/singleton.hpp"
#include "engine/signal.hpp"

namespace Tovrane {

/// Signs in to the game service, reports progress to it, and holds the state of the badge window and of the
/// notice for a new badge. The menu and the game scene each have one.
class AchievementManager : public Singleton<AchievementManager> {
public:
    /// Real seconds.
    static constexpr float kNoticeSeconds = 4;
    static constexpr float kSignInPatience = 10;

    /// These two need no manager in the scene. They throw the keyed map's error for an unknown id.
    static void unlockAchievement(const std::string& v);
    /// `stat_ID` is only for the log.
    static void setAchievementStat(const std::string& stat_ID, int changeValue, const std::string& achivID);

    /// The service keeps no statistics that the game reads back: always 0.
    static int getAchievementStat(const std::string& stat_ID);
    /// Counts progress in the profile's own list and saves it: `changeValue` steps toward the table's
    /// condition, or 0 to complete a one-time achievement. An id the list lacks changes nothing.
    static void checkAchievementState(const std::string& achivID, int changeValue);

    /// Every achievement, without progress, in the order of the badge window.
    static const NiceDictionary<Achievement>& table();

    void signInToGameService();
    /// The failure popup's retry, behind the loading overlay.
    void TryAgain();
    /// From a failed sign-in to the next successful one. Content is not loaded meanwhile.
    static bool isAuthenticationError();

    /// Opens the badge window with the service's present progress.
    void showAchievements();
    void hideAchievementWindow();

    /// The id of the achievement whose notice is up; empty for none.
    std::string notice() const { return notices_.empty() ? std::string() : notices_.front(); }

    /// Empty until a sign-in has succeeded.
    NiceDictionary<Achievement> allAchievements;
    bool windowShown = false;
    /// A retry waits for the service's answer.
    bool isOnAuthenticate = false;

    /// The window or the notice has changed.
    Engine::Signal<> changed;
    /// A retry has succeeded: the content load starts again.
    Engine::Signal<> signedInAgain;

private:
    void InitializeSingleton() override;
    void start() override { signInToGameService(); }

    void onSignedIn();
    void onSignInFailed();
    void onRetryAnswered(bool success);
    void showSignInPopup();
    Routine waitForAuthentication();
    Routine showNotices();

    std::deque<std::string> notices_;
};

}  // namespace Tovrane

/*
 * Shows the sheet of a finished duty and, when a sheet marked canCheckConditions is closed,
 * carries the game forward. Closing leads to concludeDuty, where a failed career duty ends without
 * a save; otherwise moveOn is handed to the success check and the running game is written. moveOn
 * chooses between the next chapter, the next city and the finish by the career mode. These steps
 * share the running LevelData, the profile's campaign and the current city id.
 */
#include "campaign/duty_summary.hpp"

#include "campaign/achievement_manager.hpp"
#include "campaign/credits_manager.hpp"
#include "campaign/player_profile_manager.hpp"
#include "core/duty/game_manager.hpp"
#include "core/model/level_data.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences_edit.hpp"
#include "core/services/wendrax_manager.hpp"

namespace Tovrane {
namespace {

Campaign& campaign() {
    return PlayerProfileManager::profile().campaign;
}

/// The story moves on; squads, personnel, stock, cash and shops stay as the player has made them.
void loadDataForChapter(int nextChapter) {
    LevelData& game = LevelData::require();
    // The chapter has to exist: moveOn comes here only while the current number differs from
    // GetChaptersCount.
    const auto chapter = campaign().getChapterByNumber(nextChapter);

    game.scenarioConversations = chapter->scenarioConversations;
    game.endConditions = chapter->endConditions;
    game.globalStatistics.chapter = nextChapter;
    // The duty goal below belongs to the new chapter, so the count towards it starts again from
    // zero.
    game.globalStatistics.dutiesDone = 0;
    game.endCityAfterDuties = chapter->endCityAfterDuties;
    game.callTimesMin = chapter->callTimesMin;
    game.callTimesMax = chapter->callTimesMax;
    game.reportTimesMin = chapter->reportTimesMin;
    game.reportTimesMax = chapter->reportTimesMax;
    // A chapter without events of its own leaves the running log and scenarioEventid as they are.
    if (!chapter->eventsLog.empty()) {
        game.scenarioEventid.clear();
        game.eventsLog = chapter->eventsLog;
    }
}

void unlockNextChapter(int currentChapter) {
    CreditsManager::instance->LoadChapterAnimation(currentChapter + 1, false);
    loadDataForChapter(currentChapter + 1);
    // Has to follow loadDataForChapter, so that the checkpoint holds the new chapter with no
    // duties done.
    LevelData::require().Save(PlayerProfileManager::oneCityCheckpoint(Preferences::cityID));
}

void unlockNextCity(Scenario& next) {
    const Action showCity = [] { GameManager::instance->showUnlockedCity(); };
    if (next.locked) {
        next.locked = false;
        // Save writes the profile as it stands in memory, so the lock is opened first and closed
        // again when writing fails.
        if (!PlayerProfileManager::profile().Save()) {
            // The player has just been told; the next duty's summary tries again.
            next.locked = true;
            return;
        }
        if (LevelData::careerMode == CareerModes::DAILYROUTINE) {
            PopUpManager::instance->displayPopUp(WendraxManager::Get("popup.message.unlockedCity"), showCity,
                                                 Action([] {}));
        }
    }
    // Unlike the daily routine, this mode shows its message even when the city was unlocked
    // earlier.
    if (LevelData::careerMode == CareerModes::UNIQUE) {
        PopUpManager::instance->displayPopUp(WendraxManager::Get("popup.message.unlockedCityShort"),
                                             showCity);
    }
}

void finishCampaign() {
    AchievementManager::unlockAchievement("achiv_honor");
    if (GameManager::instance->IsExpertDifficulty()) AchievementManager::unlockAchievement("achiv_above");
    if (LevelData::careerMode == CareerModes::SINGLECITY)
        AchievementManager::unlockAchievement("achiv_honorary");
    PopUpManager::instance->displayPopUp(WendraxManager::Get("popup.message.finishCampaign"),
                                         [] { CreditsManager::instance->showCredits(); });
}

/// What follows a completed chapter or city.
void moveOn() {
    if (LevelData::careerMode == CareerModes::SINGLECITY) {
        const int chapter = LevelData::require().globalStatistics.chapter;
        if (chapter != campaign().GetChaptersCount()) return unlockNextChapter(chapter);
    } else {
        // The first city follows a city that is not in the campaign.
        const int next = campaign().indexOf(Preferences::cityID) + 1;
        // With ten cities the last has index 9, so next is 10 and the campaign is finished.
        if (static_cast<std::size_t>(next) < campaign().levelList.size())
            return unlockNextCity(*campaign().levelList[static_cast<std::size_t>(next)]);
    }
    finishCampaign();
}

/// A failed duty of a campaign is never saved, so that it can be played again.
void concludeDuty() {
    if (LevelData::isCareer) {
        // Failure is checked first, because returning here is what skips the save below.
        if (GameManager::instance->checkIfFailure()) return;
        GameManager::instance->checkIfSuccess(moveOn);
    }
    LevelData::require().SaveXML();
}

}  // namespace

void DutySummary::showSummary() {
    LevelData& game = LevelData::require();
    // A new chapter sets dutiesDone back to 0; a positive dutiesOneCityMode still lets the summary
    // open then.
    if (game.globalStatistics.dutiesDone == 0 && game.globalStatistics.dutiesOneCityMode <= 0) {
        PopUpManager::instance->displayPopUp(WendraxManager::Get("popup.message.no_stats"));
        return;
    }

    // Filled before the signal, so that listeners find the new sheet.
    sheet_ = SummarySheet::fillSummary(*GameManager::instance);
    shown_ = true;
    changed.raise();

    if (PreferencesEdit::instance->isRateUsEnabled && game.showRateUs && game.statistics.reputation > 0) {
        // Cleared before the signal, so that a listener that reopens the summary cannot raise it
        // again.
        game.showRateUs = false;
        ratingWanted.raise();
    }
}

void DutySummary::updateFinances() {
    sheet_.lastEconomySummary = SummarySheet::updateFinances(LevelData::require());
    if (shown_) changed.raise();
}

void DutySummary::hideSummary() {
    // A second call stops here, so one closing cannot conclude the duty twice.
    if (!shown_) return;
    shown_ = false;
    changed.raise();
    if (canCheckConditions) concludeDuty();
}

}  // namespace Tovrane

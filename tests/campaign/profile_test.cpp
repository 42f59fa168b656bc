/*
 * Tests that a player's progress survives a relaunch, that older or broken profile files are taken
 * over, and that badges are earned and announced once. The profile tests write files or change the
 * loaded profile, then read the outcome back through PlayerProfileManager; files have to be
 * written before a test first asks for the profile. The badge tests open a scene with an
 * AchievementManager over a game service, in one case a service that the test answers by hand.
 */
#include "campaign/achievement_manager.hpp"
#include "campaign/player_profile_manager.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences_edit.hpp"
#include "core/services/tip_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "support/game_test.hpp"

namespace Tovrane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ProfileTest : public Testing::GameTest {
protected:
    ProfileTest() { createServices(); }

    /// A profile from before the content packs, with its first three cities unlocked.
    static void storeBaseProfile() {
        PlayerProfile old;
        old.campaign.levelList = PlayerProfile::CreateScenario();
        std::erase_if(old.campaign.levelList,
                      [](const auto& city) { return PlayerProfile::isPackCity(city->cityId); });
        // These indexes count in the shortened list, so the erasure has to come first. City 0 is
        // already open in a new list.
        old.campaign.levelList[1]->unlock();
        old.campaign.levelList[2]->unlock();
        old.Save();
    }

    static std::vector<std::string> unlockedCities() {
        std::vector<std::string> names;
        for (const auto& city : PlayerProfileManager::profile().campaign.levelList) {
            if (!city->locked) names.push_back(city->cityName);
        }
        return names;
    }
};

TEST_F(ProfileTest, FirstStartMakesAProfileThatKeepsItsProgress) {
    EXPECT_THAT(unlockedCities(), ElementsAre("Kapolei"));
    EXPECT_THAT(Files::read(PlayerProfile::file()), testing::Not(HasSubstr("achievementList")));

    // The test does not call Save(), so the unlocked city has to reach the file without it.
    PlayerProfileManager::profile().campaign.levelList.at(9)->unlock();
    PlayerProfileManager::profile().checkAchievements();
    relaunch();

    EXPECT_THAT(unlockedCities(), ElementsAre("Kapolei", "Washington"));
    EXPECT_EQ(PlayerProfileManager::profile().achievementList.at(17).id, "achiv_overtime");
}

TEST_F(ProfileTest, TheProfilesOwnCountCompletesAnAchievementAtItsCondition) {
    PlayerProfileManager::profile().checkAchievements();
    EXPECT_EQ(PlayerProfileManager::profile().getAchivBId("achiv_none"), nullptr);
    struct Case {
        const char* id;
        int change, value;
        bool unlocked;
    };
    // The cases run in order on one profile, each from the count the last one left: 0 + 49 stays
    // locked, and 49 + 1 meets the condition of 50. A change of -5 leaves the count at 50, and
    // achiv_smile unlocks at a count of 0.
    for (const auto& [id, change, value, unlocked] :
         {Case{"achiv_meds", 49, 49, false}, Case{"achiv_meds", 1, 50, true},
          Case{"achiv_meds", -5, 50, false}, Case{"achiv_smile", 0, 0, true}}) {
        AchievementManager::checkAchievementState(id, change);
        const Achievement& achievement = *PlayerProfileManager::profile().getAchivBId(id);
        EXPECT_EQ(std::pair(achievement.currentValue, achievement.unlocked), std::pair(value, unlocked))
            << id << " " << change;
    }
    // An unknown id has to pass without an exception, and the counting above leaves the separate
    // statistic at 0.
    AchievementManager::checkAchievementState("achiv_none", 1);
    EXPECT_EQ(AchievementManager::getAchievementStat("stat_injuriedInHospital"), 0);

    relaunch();
    EXPECT_EQ(PlayerProfileManager::profile().getAchivBId("achiv_meds")->currentValue, 50);
    EXPECT_TRUE(PlayerProfileManager::profile().getAchivBId("achiv_smile")->unlocked);
}

TEST_F(ProfileTest, ACityLockedAgainIsStoredLocked) {
    const auto& cities = PlayerProfileManager::profile().campaign.levelList;
    cities.at(0)->Lock();
    cities.at(9)->unlock();
    // What a run notes beside a city stays out of the profile.
    cities.at(9)->quest = "chase";
    cities.at(9)->conversationsIDs = {"gen12"};
    cities.at(9)->endConditions.reputationBorder = 330;
    PlayerProfileManager::profile().Save();
    relaunch();

    EXPECT_THAT(unlockedCities(), ElementsAre("Washington"));
    const Scenario& stored = *PlayerProfileManager::profile().campaign.levelList.at(9);
    EXPECT_TRUE(stored.quest.empty() && stored.conversationsIDs.empty());
    EXPECT_EQ(stored.endConditions.reputationBorder, 0);
    // Reading the file itself shows that the quest was not written, rather than merely dropped on
    // loading.
    EXPECT_THAT(Files::read(PlayerProfile::file()), testing::Not(HasSubstr("chase")));
}

TEST_F(ProfileTest, OldProfileGetsThePackCitiesUnlockedBehindCompletedOnes) {
    storeBaseProfile();
    // The duty's own statistics are 0 in these saves, so only the totals in globalStatistics can
    // meet a goal.
    const auto save = [](const std::string& counters, const std::string& goal) {
        return "<LevelData><statistics><dutiesDone>0</dutiesDone><reputation>0</reputation></"
               "statistics><globalStatistics>" +
               counters + "</globalStatistics>" + goal + "</LevelData>";
    };
    // Two goals are met, 2 duties of 2 here and 12.5 reputation against 10 in the next save. They
    // account for the two cities expected beyond the three stored as unlocked.
    Files::write(SavePaths::story("150921582"),
                 save("<dutiesDone>2</dutiesDone>", "<endCityAfterDuties>2</endCityAfterDuties>"));
    Files::write(SavePaths::dailyRoutine("151364049"),
                 save("<reputation>12.5</reputation>",
                      "<endConditions><reputationBorder>10</reputationBorder></endConditions>"));
    // Here 9 duties meet nothing, because the goal is empty. The save after it breaks off inside a
    // tag and must not keep the others from counting.
    Files::write(SavePaths::story("153388690"), save("<dutiesDone>9</dutiesDone>", "<endCityAfterDuties/>"));
    Files::write(SavePaths::dailyRoutine("153388690"), "<LevelData><globalSt");

    EXPECT_THAT(unlockedCities(), ElementsAre("Kapolei", "Miami", "Albuquerque", "Anchorage", "Chicago"));
    // Six cities were stored, so index 8 exists only once the pack cities have joined the list.
    EXPECT_EQ(PlayerProfileManager::profile().campaign.indexOf("158809705"), 8);
    EXPECT_THAT(Files::read(PlayerProfile::file()), HasSubstr("Boston"));
}

TEST_F(ProfileTest, ModdedCityListStaysAsItIs) {
    storeBaseProfile();
    // Has to be set before the profile is first asked for.
    PreferencesEdit::instance->modScenario = true;

    EXPECT_EQ(PlayerProfileManager::profile().campaign.levelList.size(), 6);
}

TEST_F(ProfileTest, UnreadableProfileIsSetAsideAndReplaced) {
    expectError("profile cannot be read");
    Files::write(PlayerProfile::file(), "<PlayerProfile><campai");

    EXPECT_THAT(unlockedCities(), ElementsAre("Kapolei"));

    std::vector<std::string> stored;
    // The broken text is looked for in every listed file, so the test does not depend on the name
    // it is kept under.
    for (const auto& file : Files::list(Engine::paths().persistent)) stored.push_back(Files::read(file));
    EXPECT_THAT(stored, testing::Contains("<PlayerProfile><campai"));
}

/// Answers a sign-in only when the test does.
struct SlowService : Engine::LocalGameService {
    // Each sign-in replaces the callback kept from the one before, so `answer` speaks for the
    // latest attempt.
    void signIn(std::function<void(bool)> callback) override { answer = std::move(callback); }

    std::function<void(bool)> answer;
};

class AchievementsTest : public Testing::GameTest {
protected:
    AchievementManager& openScene() {
        relaunch();
        createServices();
        auto& manager = Engine::scene().create<AchievementManager>();
        step();
        return manager;
    }
};

TEST_F(AchievementsTest, ProgressIsKeptAcrossRunsAndEachUnlockIsAnnouncedOnce) {
    AchievementManager::setAchievementStat("stat_injuriedInHospital", 49, "achiv_meds");
    auto& manager = openScene();
    manager.showAchievements();
    EXPECT_EQ(manager.allAchievements["achiv_meds"].currentValue, 49);
    EXPECT_FALSE(manager.allAchievements["achiv_meds"].unlocked);

    // The value is added to the statistic: 49 + 3 passes the 50 that achiv_meds needs. The further
    // 1 comes after the unlock and must not queue a second notice, which would take the turn of
    // achiv_smile below.
    AchievementManager::setAchievementStat("stat_injuriedInHospital", 3, "achiv_meds");
    AchievementManager::setAchievementStat("stat_injuriedInHospital", 1, "achiv_meds");
    AchievementManager::unlockAchievement("achiv_smile");
    for (const char* notice : {"achiv_meds", "achiv_smile", ""}) {
        EXPECT_EQ(manager.notice(), notice);
        runFor(AchievementManager::kNoticeSeconds + 0.2f);
    }

    auto& later = openScene();
    later.showAchievements();
    EXPECT_TRUE(later.allAchievements["achiv_meds"].unlocked);
    EXPECT_TRUE(later.allAchievements["achiv_smile"].unlocked);
    EXPECT_FALSE(later.allAchievements["achiv_honor"].unlocked);
}

TEST_F(AchievementsTest, EveryBadgeHasItsTextsAndPictureAndNoOtherCanBeEarned) {
    for (const auto& [id, badge] : openScene().allAchievements) {
        EXPECT_NE(WendraxManager::Get(id + "_name"), "");
        EXPECT_NE(WendraxManager::Get(id + "_desc"), "");
        EXPECT_TRUE(Engine::resources().exists("Achievements/" + id));
    }

    expectError("achiv_typo");
    EXPECT_THROW(AchievementManager::unlockAchievement("achiv_typo"), NiceKeyNotFoundException);
}

TEST_F(AchievementsTest, FailedSignInBlocksUntilARetrySucceeds) {
    const auto service = std::make_shared<SlowService>();
    // The service has to be in the options before openScene() starts the run that signs in with
    // it.
    options.ports.gameService = service;
    auto& manager = openScene();
    PopUpManager& box = *PopUpManager::instance;
    int restarts = 0;
    manager.signedInAgain.connect(manager, [&] { ++restarts; });

    service->answer(false);
    EXPECT_TRUE(AchievementManager::isAuthenticationError());
    EXPECT_TRUE(manager.allAchievements.empty());

    box.press(PopUpManager::Button::TryAgain);
    // This attempt gets no answer. It is still loading after 9.5 seconds and given up by 10.5, so
    // the time limit lies between the two.
    runFor(9.5f);
    EXPECT_TRUE(TipManager::instance->loader);
    EXPECT_FALSE(box.alertPanel);
    runFor(1);
    EXPECT_FALSE(TipManager::instance->loader);
    EXPECT_TRUE(box.alertPanel) << "a service that never answers counts as failed";

    box.press(PopUpManager::Button::TryAgain);
    service->answer(true);
    // Runs past that limit, to show that an answered attempt does not fail later on.
    runFor(11);
    EXPECT_FALSE(AchievementManager::isAuthenticationError());
    EXPECT_FALSE(box.alertPanel || box.popUp);
    EXPECT_EQ(manager.allAchievements.size(), 18);
    // Two retries were made, but only the one that succeeded signals.
    EXPECT_EQ(restarts, 1);
}

}  // namespace
}  // namespace Tovrane

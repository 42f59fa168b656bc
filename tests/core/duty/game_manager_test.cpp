/*
 * Tests the course of a duty through the game manager: deployment, the speed of time, the end of
 * the duty, the selection of units, the Escape key and the goals of a campaign. The tests drive it
 * with key taps, events and direct calls, let frames pass, and then read the state of the duty,
 * the message box or the save file. The box is shared and modal, so a test that asks several
 * questions has to answer each before the next. Save files are found through the current city in
 * Preferences.
 */
#include <gmock/gmock.h>

#include "campaign/duty_summary.hpp"
#include "citymap/city_data.hpp"
#include "citymap/view/camera_work.hpp"
#include "core/model/save_paths.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/tip_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/files.hpp"
#include "engine/input.hpp"
#include "engine/scene.hpp"
#include "incidents/calls/scenario_conversations.hpp"
#include "support/duty_test.hpp"

namespace Tovrane::Testing {
namespace {

using Engine::Key;
using GridTown::crossing;
using Button = PopUpManager::Button;

class GameManagerTest : public DutyTest {
protected:
    // The key goes down and up before the frame runs, so that the one step sees the whole tap.
    void tap(Key key) {
        Engine::input().press(key);
        Engine::input().release(key);
        step();
    }
    static PopUpManager& box() { return *PopUpManager::instance; }
    // The box must be open and hold the very text of this key. The test for empty text keeps a key
    // without a text from matching an empty box.
    static bool asks(std::string_view key) {
        return box().alertPanel && !box().popUpText.empty() && box().popUpText == WendraxManager::Get(key);
    }
    static std::filesystem::path saveFile() { return SavePaths::freeGame(Preferences::cityID); }
};

TEST_F(GameManagerTest, DeploymentIsRefusedWithTheFirstFaultOfTheSquads) {
    const auto expectRefusal = [this](std::string_view key) {
        // A refusal must leave no trace: no deployment, no loading overlay and no save file. The
        // box is then confirmed, so that the next refusal can show its own.
        duty().startDeployment();
        step(3);
        EXPECT_TRUE(asks(key)) << key << " but: " << box().popUpText;
        EXPECT_TRUE(box().popUp) << "the box must be modal";
        EXPECT_FALSE(duty().deploymentMode || TipManager::instance->loader || Files::exists(saveFile()));
        box().press(Button::Confirm);
    };
    expectRefusal("popup.message.no_team");
    addSquad("ve_firetruck");
    expectRefusal("pol.team.valid");
    addSquad("ve_polcar");
    expectRefusal("med.team.valid");
    addSquad("ve_medvan");
    // Takes away the fire engine, which was added first. Police and medics are now in order, so
    // the fire service is the first fault left.
    game().squads.erase(game().squads.begin());
    expectRefusal("fire.team.valid");
    addSquad("ve_firetruck");
    game().createPoliceSquad();
    // With this off and a newly made police squad in the list, the refusal no longer names a
    // service but gives the general message.
    Preferences::validateTeams = false;
    expectRefusal("popup.message.invalidTeams");
}

TEST_F(GameManagerTest, DeploymentStopsTheClockAndSavesWithoutTheLastDutysReputation) {
    game().statistics.reputation = 40;
    game().statistics.death = 2;
    deploy();
    runFor(1);
    // The key for slowing down has no effect while units are being placed; the speed stays at 10.
    tap(Key::Z);
    EXPECT_EQ(duty().timeLeft, 480);
    EXPECT_EQ(duty().timeSpeed, 10);
    EXPECT_EQ(game().statistics.death, 0);
    const auto saved = LevelData::load(saveFile());
    // The save falls between two resets. The reputation of 40 is already cleared in it, while the
    // 2 deaths are still there, although the running game has set them to 0 as well.
    EXPECT_EQ(saved->statistics.reputation, 0);
    EXPECT_EQ(saved->statistics.death, 2);
}

TEST_F(GameManagerTest, UnitsStartAtTheirStationsAndLaterWhereTheLastDutyBegan) {
    deploy();
    EXPECT_LT(distance(duty().policeList[1]->position(), crossing(16, 8)), 0.01f);
    EXPECT_LT(distance(duty().policeList[2]->position(), crossing(8, 24)), 0.01f);
    // Moved before the duty starts, so this is where the duty begins. The next deployment must put
    // the unit back here and not at its station.
    duty().policeList[1]->setPosition(crossing(3, 5));
    duty().startDuty();
    settle();
    deploy();
    EXPECT_LT(distance(duty().policeList[1]->position(), crossing(3, 5)), 0.01f);
}

TEST_F(GameManagerTest, InACityWithoutStationsUnitsStartInTheCentre) {
    // Without points of interest there is no station to start from.
    CityData::instance->POIs.clear();
    deploy();
    EXPECT_LT(distance(duty().policeList[2]->position(), crossing(16, 16)), 0.01f);
}

// The steps are 0, 0.2, 1, 2 and 4. X climbs and stops at 4, Z goes down and stops at 0, and P
// pauses at once while lastTimeSpeed remembers the 4. On difficulty 4 the lowest step is 0.2 and P
// does nothing.
TEST_F(GameManagerTest, KeysClimbTheSpeedLadderAndAnExpertCannotPause) {
    startEmptyDuty();
    const auto speedsAfter = [this](std::initializer_list<Key> keys) {
        std::vector<float> speeds;
        for (const Key key : keys) {
            tap(key);
            speeds.push_back(duty().timeSpeed);
        }
        return speeds;
    };
    EXPECT_THAT(speedsAfter({Key::X, Key::X, Key::X, Key::P}), testing::ElementsAre(2, 4, 4, 0));
    EXPECT_EQ(duty().lastTimeSpeed, 4);
    EXPECT_THAT(speedsAfter({Key::Z, Key::X, Key::Z, Key::X}), testing::ElementsAre(0, 0.2f, 0, 0.2f));
    game().difficulty = 4;
    EXPECT_THAT(speedsAfter({Key::Z, Key::P, Key::X}), testing::ElementsAre(0.2f, 0.2f, 1));
}

TEST_F(GameManagerTest, AnOpenIncidentKeepsTheDutyGoingWhichIsOvertimeOnlyWhenHard) {
    for (const float difficulty : {2.f, 3.f}) {
        game().difficulty = difficulty;
        startEmptyDuty();
        const auto cat = addIncident("rep_cat", crossing(4, 4));
        // One second is left and five pass. The clock stops at 0 instead of going below it, and
        // the duty waits for the incident. Once that is ignored the summary appears, and only the
        // round on difficulty 3 counts as overtime.
        duty().timeLeft = 1;
        runGame(5);
        EXPECT_TRUE(duty().dutyMode);
        EXPECT_EQ(duty().timeLeft, 0);
        cat->ReactionIgnore();
        runFor(1);
        EXPECT_TRUE(DutySummary::instance->isShown());
        EXPECT_EQ(game().statistics.overtime, difficulty == 3);
    }
}

TEST_F(GameManagerTest, TheTutorialHoldsBackIncidentsTimersAndTheEnd) {
    game().reportsNullPopulatities = false;
    startEmptyDuty();
    lesson.state = TUTORIAL_PHASE::REPORT;
    const auto cat = addIncident("rep_cat", crossing(4, 4));
    const float timer = cat->timeLeftToReact;
    runGame(20);
    cat->ReactionIgnore();
    EXPECT_EQ(cat->timeLeftToReact, timer);
    // Twenty seconds have brought no second incident, and the time left to react to this one has
    // not moved.
    EXPECT_EQ(duty().reportList.size(), 1);
    // Taken away by hand, so that no open incident is left to keep the duty going. With no time
    // left either, only the tutorial can hold back the end.
    duty().destroyReportWithoutStats(cat);
    duty().timeLeft = 0;
    step();
    EXPECT_TRUE(duty().dutyMode);
}

TEST_F(GameManagerTest, TheDutyFailsAllThatIsOpenWhenTheLastUnitGoesOff) {
    startEmptyDuty();
    const auto first = addUnit("ve_polcar", crossing(2, 2));
    const auto second = addUnit("ve_medvan", crossing(4, 2));
    const auto heart = addIncident("rep_heart", crossing(20, 20));
    // This opinion must not count: the incident fails for want of a reaction, and the total comes
    // to -10.
    heart->finalOpinion = 5;
    first->behaviour.goOff();
    EXPECT_TRUE(duty().dutyMode);
    second->behaviour.goOff();
    runFor(1);
    EXPECT_EQ(heart->wayResolved, ResolveType::NOREACTION);
    EXPECT_EQ(game().globalStatistics.reputation, -10);
    EXPECT_EQ(game().globalStatistics.dutiesDone, 1);
}

TEST_F(GameManagerTest, TabWrapsAroundAndSkipsUnitsThatTakeNoOrders) {
    startEmptyDuty();
    const auto first = addUnit("ve_polcar", crossing(2, 2));
    addUnit("ve_armyvan", crossing(4, 2))->interactable = false;
    const auto last = addUnit("ve_polcar", crossing(6, 2));
    tap(Key::Tab);
    // Tab moves on from a selected unit; with none selected it picks none.
    EXPECT_FALSE(duty().SelectedPoliceTeam);
    duty().gameEvents.RaiseOnPoliceSelect(first);
    // Passes over the van, which takes no orders, to the third unit. The next Tab wraps round to
    // the first.
    tap(Key::Tab);
    EXPECT_EQ(duty().SelectedPoliceTeam.get(), last.get());
    EXPECT_TRUE(CameraWork::instance->gotoTarget);  // it follows the unit it went to
    tap(Key::Tab);
    EXPECT_EQ(duty().SelectedPoliceTeam.get(), first.get());
    // While a box is open, even a selection raised directly on the bus is ignored.
    box().displayPopUp("In the way");
    duty().gameEvents.RaiseOnPoliceSelect(last);
    EXPECT_EQ(duty().SelectedPoliceTeam.get(), first.get());
}

TEST_F(GameManagerTest, EscapeClosesTheWindowThenDeselectsThenPausesToAsk) {
    startEmptyDuty();
    duty().chooseTimeSpeed(2);
    duty().gameEvents.RaiseOnPoliceSelect(addUnit("ve_polcar", crossing(2, 2)));
    const auto cat = addIncident("rep_cat", crossing(20, 20));
    // Opens the window of the waiting incident, so that Escape has a window, a selection and the
    // duty itself to deal with, one per tap.
    duty().newReportGet();
    ASSERT_TRUE(cat->isWindowShown());
    tap(Key::Escape);
    EXPECT_FALSE(cat->isWindowShown());
    EXPECT_TRUE(duty().SelectedPoliceTeam);
    tap(Key::Escape);
    EXPECT_FALSE(duty().SelectedPoliceTeam || box().alertPanel);
    tap(Key::Escape);
    // A further tap must leave the question standing.
    tap(Key::Escape);
    ASSERT_TRUE(asks("popup.message.quitDuty"));
    EXPECT_TRUE(duty().IsGamePaused());
    // A change of speed behind the question must not set time going again. Cancel then brings back
    // the 2 chosen at the start.
    duty().SetTimeSpeedMx(1, false);
    EXPECT_EQ(duty().getTimeMultiplexer(), 0);
    box().press(Button::Cancel);
    EXPECT_FALSE(duty().IsGamePaused());
    EXPECT_EQ(duty().getTimeMultiplexer(), 2);
}

TEST_F(GameManagerTest, QuittingDuringTheTutorialOffersToSkipItAndPlayOn) {
    startEmptyDuty();
    duty().chooseTimeSpeed(2);
    lesson.state = TUTORIAL_PHASE::REPORT;
    tap(Key::Escape);
    // During a lesson Escape asks about the tutorial instead of the duty. Confirming ends the
    // lesson, and the duty goes on at its former speed of 2.
    ASSERT_TRUE(asks("tutorial.SURESKIP"));
    EXPECT_EQ(duty().timeSpeed, 0);
    box().press(Button::Confirm);
    EXPECT_FALSE(lesson.isRolling() || duty().IsGamePaused());
    EXPECT_EQ(duty().timeSpeed, 2);
    EXPECT_TRUE(duty().dutyMode);
}

TEST_F(GameManagerTest, EscapeBetweenDutiesSavesAndLeavesButNotOverABoxOrTheOverlay) {
    // Leaving loads this scene, so it has to be defined first.
    Engine::scene().define("Menu", [] {});
    box().displayPopUp("Another question");
    tap(Key::Escape);
    EXPECT_EQ(box().popUpText, "Another question");
    box().hidePopUp();
    TipManager::instance->loader = true;
    tap(Key::Escape);
    EXPECT_FALSE(box().alertPanel);
    TipManager::instance->loader = false;

    tap(Key::Escape);
    ASSERT_TRUE(asks("popup.message.quitToMenu"));
    box().press(Button::Confirm);
    step(2);
    EXPECT_TRUE(Files::exists(saveFile()));
    EXPECT_EQ(Engine::scene().name(), "Menu");
}

TEST_F(GameManagerTest, EachCampaignHasItsOwnMeasureOfSuccess) {
    struct Case {
        CareerModes mode;
        int duties;
        float reputation;
        bool completed;
        bool failed;
    };
    LevelData::isCareer = true;
    game().endCityAfterDuties = 2;
    game().endConditions.emplace();
    game().endConditions->reputationBorder = 80;
    game().endConditions->efficiency = 60;
    game().globalStatistics.maxReputationToGet = 100;
    using enum CareerModes;
    // UNIQUE counts duties only: 2 are enough even with no reputation. DAILYROUTINE looks only at
    // the reputation, from 80 up. SINGLECITY waits for 2 duties and then wants 60 percent of the
    // 100 that could be earned, so 60 completes the city and 59 fails it. The failing case has to
    // come last, because its box stays open and is confirmed below.
    for (const Case& each : {Case{UNIQUE, 1, 99, false, false}, Case{UNIQUE, 2, 0, true, false},
                             Case{DAILYROUTINE, 9, 79, false, false}, Case{DAILYROUTINE, 1, 80, true, false},
                             Case{SINGLECITY, 1, 0, false, false}, Case{SINGLECITY, 2, 60, true, false},
                             Case{SINGLECITY, 2, 59, false, true}}) {
        LevelData::careerMode = each.mode;
        game().globalStatistics.dutiesDone = each.duties;
        game().globalStatistics.reputation = each.reputation;
        bool completed = false;
        duty().checkIfSuccess([&] { completed = true; });
        EXPECT_EQ(completed, each.completed) << each.duties << " duties, " << each.reputation;
        EXPECT_EQ(asks("popup.message.failedCity"), each.failed);
    }

    const auto lastDuty = SavePaths::oneCityLastSave(Preferences::cityID);
    // Confirming the failure must remove the save of the last duty, so there has to be one.
    Files::write(lastDuty, "the failed chapter");
    box().press(Button::Confirm);
    EXPECT_FALSE(Files::exists(lastDuty));

    EXPECT_FALSE(duty().checkIfFailure());
    // A duty's reputation of 0 is no failure yet, but anything below it, here half a point, is.
    game().statistics.reputation = -0.5f;
    EXPECT_TRUE(duty().checkIfFailure());
}

TEST_F(GameManagerTest, AnOldSaveGetsItsCitysScriptOnceAndOnlyInACampaign) {
    game().cityId = "158368533";
    duty().checkIfOldSave();
    EXPECT_TRUE(game().endConditions);
    EXPECT_TRUE(game().eventsLog.empty());
    EXPECT_EQ(game().callTimesMin, 30);

    // Cleared so that the campaign starts from the same gap as the free game did. Of the two calls
    // that follow, only the first may add to the log.
    game().endConditions.reset();
    LevelData::isCareer = true;
    duty().checkIfOldSave();
    duty().checkIfOldSave();
    EXPECT_EQ(game().eventsLog.size(), 1);
    EXPECT_EQ(game().scenarioConversations->conversationsSpec.size(), 15);
    EXPECT_EQ(game().endConditions->reputationBorder, 500);
}

}  // namespace
}  // namespace Tovrane::Testing

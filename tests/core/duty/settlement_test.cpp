/*
 * Tests what the end of a duty settles: money, health, recruits, achievements, campaign progress
 * and the clearing of the map. Most tests set up the values that count, start a duty, call settle
 * and compare the game's data. One test plays whole duties instead, with units sent out
 * automatically, and compares the saves. Several duties in one test build on each other, because
 * the game's data lives on from one to the next.
 */
#include <gtest/gtest.h>

#include "campaign/duty_summary.hpp"
#include "campaign/player_profile_manager.hpp"
#include "core/model/save_paths.hpp"
#include "core/services/preferences.hpp"
#include "engine/files.hpp"
#include "engine/game_service.hpp"
#include "support/duty_test.hpp"

namespace Tovrane::Testing {
namespace {

bool isUnlocked(const std::string& achievement) {
    return Engine::gameService().progress(achievement).unlocked;
}

class SettlementTest : public DutyTest {
protected:
    /// Sends a free unit of a fitting service to every incident that has none.
    static void dispatch() {
        // Goes through a copy, so that the loop holds even if sending a unit changes the list.
        for (const auto& marker : std::vector(duty().reportList)) {
            if (marker->hided || !marker->assignedTeams.empty() || !marker->getTeamsOnSite().empty())
                continue;
            const std::string icon = marker->reportInstance->getIcon();
            // The end of the icon's name decides the service; whatever ends in neither fire nor
            // med goes to the police.
            const char* service = icon.ends_with("fire")  ? "fire"
                                  : icon.ends_with("med") ? "medical"
                                                          : "police";
            for (const auto& unit : duty().policeList) {
                if (unit->squad->service() != service || unit->behaviour.getStateName() == "OFF") continue;
                // A unit that already has a target or carries something is not free. If no unit
                // fits, the incident waits for the next call, a second later.
                if (unit->behaviour.targetReport || unit->hasCargo()) continue;
                unit->GoToReport(*marker);
                break;
            }
        }
    }

    /// A whole duty in a fresh run of the game, and the save that it leaves.
    std::string playDuty(std::uint64_t seed) {
        // The seed must be in the options before the relaunch, since the new run starts from them.
        options.seed = seed;
        relaunch();
        openGameScene();
        game().reportsNullPopulatities = false;
        addBuildings();
        for (const char* vehicle : {"ve_polcar", "ve_polcar", "ve_polcar", "ve_medvan", "ve_medvan",
                                    "ve_medvan", "ve_firetruck", "ve_firetruck"}) {
            addSquad(vehicle, 4);
        }
        startDuty();
        duty().chooseTimeSpeed(GameSpeed::kFastest);
        for (int second = 0; second < 600 && !DutySummary::instance->isShown(); ++second) {
            dispatch();
            runFor(1);
        }
        // These make sure that the duty really ended within the 600 seconds and had enough
        // incidents. Two equal saves of an empty duty would prove little.
        EXPECT_EQ(game().globalStatistics.dutiesDone, 1);
        EXPECT_GT(game().globalStatistics.reportsDoneTotal, 5);
        game().SaveXML();
        return Files::read(SavePaths::freeGame(Preferences::cityID));
    }
};

TEST_F(SettlementTest, TheSameSeedGivesTheSameSave) {
    const std::string save = playDuty(7);
    EXPECT_EQ(playDuty(7), save);
    // A different seed must change the save, or the equality above would hold for want of any
    // chance at all.
    EXPECT_NE(playDuty(8), save);
}

TEST_F(SettlementTest, MoneyIsSettledOnceAndAddsUp) {
    struct Case {
        float difficulty;
        int dutiesDone;
        float reputation;
        bool overtime;
        int awards;
        int cash;
    };
    // Three vehicles at 36000, 42000 and 66000 cost 1440 a duty. The base income is 5000. Six members of the
    // lowest rank at 200 cost 1200 on difficulty 1, 1800 on 3 and 2400 on 4.
    const Case cases[] = {
        {1, 0, -4, false, 0, 5000 - 1440 - 1200},
        {1, 9, 10, false, 5000 + 5000, 10000 + 5000 - 1440 - 1200},
        {1, 10, 10, false, 5000 + 2500, 7500 + 5000 - 1440 - 1200},
        {1, 20, 2.5f, false, 1250 + 416, 1666 + 5000 - 1440 - 1200},
        {3, 0, 0, true, 0, 5000 - 1440 - 2 * 1800},
        {4, 0, 0, true, 0, 5000 - 1440 - 3 * 2400},
    };
    for (const Case& each : cases) {
        startDuty();
        for (const auto& squad : game().squads) {
            for (const auto& member : squad->members) {
                // Set again in each round, so that nothing an earlier settlement did to the crew
                // can shift the wages.
                member->appearance->rank = 0;
                member->salary = 200;
            }
        }
        // Starting from nothing, the cash afterwards is exactly what the settlement booked.
        // Booking it twice would show here.
        game().cash = 0;
        game().difficulty = each.difficulty;
        game().globalStatistics = {};
        game().globalStatistics.dutiesDone = each.dutiesDone;
        game().statistics.reputation = each.reputation;
        game().statistics.overtime = each.overtime;
        duty().endDuty();
        settle();
        EXPECT_EQ(game().globalStatistics.financialAwards, each.awards);
        EXPECT_EQ(game().cash, each.cash);
        // The sums that the manager reports must agree with the cash that was booked.
        EXPECT_EQ(duty().getBaseIncome() + (each.overtime ? duty().getOvertimePay() : 0), each.cash);
        EXPECT_EQ(game().globalStatistics.dutiesDone, each.dutiesDone + 1);
    }
    // The two overtime rounds leave the achievement locked; the settlement of the next duty
    // unlocks it.
    EXPECT_FALSE(isUnlocked("achiv_overtime"));
    startDuty();
    settle();
    EXPECT_TRUE(isUnlocked("achiv_overtime"));
}

TEST_F(SettlementTest, TheHurtLeaveTheirSquadAndTheFreeRecover) {
    startDuty();
    // A copy of the list, so that the member who is about to leave the squad can still be looked
    // at.
    const auto crew = game().squads[0]->members;
    const auto resting = game().unassignedPoliceman.emplace_back(std::make_shared<Medic>());
    crew[0]->fighter->healthPoints = 90;
    // The line is at 90, and health is judged before the recovery of 10 points: 89.5 becomes 99.5,
    // yet that member has to leave. The member at exactly 90 stays and reaches 100.
    crew[1]->fighter->healthPoints = 89.5f;
    resting->fighter->healthPoints = 35;
    settle();
    EXPECT_EQ(game().squads[0]->members, std::vector{crew[0]});
    EXPECT_EQ(crew[0]->fighter->healthPoints, 100);
    EXPECT_EQ(crew[1]->fighter->healthPoints, 99.5f);
    EXPECT_EQ(game().statistics.teamMemberEvents.at(0).member, crew[1]);
    EXPECT_EQ(resting->fighter->healthPoints, 45);
    EXPECT_TRUE(isUnlocked("achiv_heart"));
}

TEST_F(SettlementTest, RecruitsAreTrimmedBeforeEachServiceGetsOneOrTwoMore) {
    for (int i = 0; i < 30; ++i) game().recruitablePoliceman.push_back(std::make_shared<Policeman>());
    startDuty();
    settle();
    const auto& recruits = game().recruitablePoliceman;
    for (const char* service : {"police", "medical", "fire"}) {
        // Trimming keeps the city level plus 7 recruits, and new ones join at the end, so counting
        // starts behind those kept. The 30 from before are all police, so without the trimming the
        // police count would be far too high.
        const auto added = std::count_if(recruits.begin() + GridTown::kCityLevel + 7, recruits.end(),
                                         [&](const auto& recruit) { return recruit->type == service; });
        EXPECT_TRUE(added == 1 || added == 2) << added << ' ' << service;
    }
}

TEST_F(SettlementTest, ThreeCleanDutiesInARowEarnValor) {
    // The third duty breaks the row, so the count starts over and only the sixth completes three.
    // The check at the top of the loop would catch an award that came too early.
    for (const bool clean : {true, true, false, true, true, true}) {
        EXPECT_FALSE(isUnlocked("achiv_valor"));
        startDuty();
        if (!clean) addIncident("rep_heart", GridTown::crossing(1, 1))->ReactionIgnore();
        settle();
    }
    EXPECT_TRUE(isUnlocked("achiv_valor"));
}

TEST_F(SettlementTest, OnlyACompletedChapterOpensTheNextOnesShops) {
    LevelData::isCareer = true;
    LevelData::careerMode = CareerModes::SINGLECITY;
    Campaign& campaign = PlayerProfileManager::profile().campaign;
    campaign.LoadChapters();
    game().globalStatistics.chapter = 1;
    game().endCityAfterDuties = 2;
    startDuty();
    settle();
    // One of the two duties is done, so the chapter is still open and no shop may have changed.
    EXPECT_TRUE(game().buyableVehicle.empty());
    startDuty();
    settle();
    EXPECT_EQ(game().buyableVehicle, campaign.getChapterByNumber(2)->buyableVehicle);
    EXPECT_EQ(game().globalStatistics.dutiesOneCityMode, 2);
}

TEST_F(SettlementTest, OnlyTheBuildingsStayOnTheMap) {
    addBuildings();
    startDuty();
    const auto unit = duty().policeList[0];
    const auto cat = addIncident("rep_cat", GridTown::crossing(1, 1));
    addIncident("rep_missingchild", GridTown::crossing(20, 20));
    duty().showReportPanel(cat);
    // The unit is on its way, the window is open and another incident is on the map, so that the
    // settlement has something of each kind to clear.
    unit->GoToReport(*cat->marker());
    runGame(2);
    settle();
    // The handles kept by the test must turn empty too, which shows that the objects are gone and
    // not merely off the lists.
    EXPECT_FALSE(unit || cat->marker() || cat->reportWindow || duty().DisplayedReport);
    EXPECT_TRUE(duty().incidentRows.empty() && duty().queuedReportsList.empty());
    EXPECT_TRUE(duty().infastructureList.at(0));
    EXPECT_EQ(duty().shownScreen, GameManager::Screen::Management);
    EXPECT_TRUE(DutySummary::instance->canCheckConditions);
}

}  // namespace
}  // namespace Tovrane::Testing

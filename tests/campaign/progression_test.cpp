/*
 * Tests what the end of a duty sets off: the summary sheet, the saves, the next city or chapter,
 * and the credits. Most tests choose a mode and a goal with play() or playChapter(), book duties
 * with finishDuty(), and then look at the pop-up, the files and the credits card. The summary, the
 * credits and the pop-up box are shared by the helpers and live as long as the fixture.
 */
#include "campaign/credits_manager.hpp"
#include "campaign/duty_summary.hpp"
#include "campaign/player_profile_manager.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/report_instance.hpp"
#include "support/city_game_test.hpp"

namespace Tovrane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Card = CreditsManager::Card;

class ProgressionTest : public Testing::CityGameTest {
protected:
    // Runs after the members below are initialised, so this first step already finds the summary
    // and the credits in the scene.
    ProgressionTest() { step(); }

    static void play(CareerModes mode, const std::string& cityId) {
        LevelData::isCareer = true;
        LevelData::careerMode = mode;
        Preferences::cityID = cityId;
        game().endCityAfterDuties = 2;
        // emplace() starts from fresh end conditions. The story test finishes its city by the two
        // duties, the daily routine by the 50 reputation.
        game().endConditions.emplace().reputationBorder = 50;
    }

    void playChapter(int number) {
        play(CareerModes::SINGLECITY, "gridtown");
        enterCity("gridtown");
        campaign().LoadChapters();
        game().globalStatistics.chapter = number;
        game().SaveXML();
    }

    /// Books a duty and closes its summary.
    void finishDuty(float reputation) {
        game().statistics.reputation = reputation;
        game().globalStatistics.reputation += reputation;
        ++game().globalStatistics.dutiesDone;
        // Clears what an earlier duty left in the box, so that boxSays() afterwards tells only
        // what this one raised.
        box.hidePopUp();
        summary.showSummary();
        // With the flag false, closing the summary saves nothing, as the free game test shows. So
        // it is set between showing and hiding.
        summary.canCheckConditions = true;
        summary.hideSummary();
    }

    bool boxSays(const char* key) const {
        return box.alertPanel && box.popUpText == WendraxManager::Get(key);
    }
    static Campaign& campaign() { return PlayerProfileManager::profile().campaign; }

    DutySummary& summary = Engine::scene().create<DutySummary>();
    CreditsManager& credits = Engine::scene().create<CreditsManager>();
    PopUpManager& box = *PopUpManager::instance;
};

TEST_F(ProgressionTest, ThereIsNoSummaryBeforeTheFirstDuty) {
    summary.showSummary();

    EXPECT_FALSE(summary.isShown());
    EXPECT_TRUE(boxSays("popup.message.no_stats"));
}

TEST_F(ProgressionTest, SheetTellsTheDutysMoneyAndHowEachIncidentEnded) {
    game().globalStatistics.dutiesDone = 1;
    game().squads.push_back(game().generateUnassignedRandomSquad("ve_polbike"));
    // The squad is generated at random, so the rank is fixed for the exact salary expected below.
    game().squads[0]->members[0]->appearance->rank = 0;
    game().baseIncome = 100;
    game().statistics = {
        .reputation = 0.1f + 0.2f, .ticketsGivenTotalValue = 30, .financialAwards = 20, .overtime = true};
    for (const auto& [way, opinion] :
         {std::pair{ResolveType::RESOLVED, 2.5f}, {ResolveType::IGNORED, -3.f}}) {
        const auto& report = game().statistics.removedReports.emplace_back(
            std::make_shared<ReportInstance>(std::make_shared<ReportType>()));
        report->wayResolved = way;
        report->finalOpinion = opinion;
    }
    const int upkeep = game().getVehiclesMaintenance();

    summary.showSummary();

    const SummarySheet& sheet = summary.sheet();
    // 100 + 20 + 30 - 200 makes -50, and the upkeep is taken off that. Overtime pay stands below
    // the balance and is not part of it.
    EXPECT_THAT(sheet.lastEconomySummary,
                ElementsAre("City funding: $100", "Awards: $20", "Fines: $30", "Salaries: -$200",
                            fmt::format("Vehicle maintenance: -${}", upkeep),
                            fmt::format("Balance: -${}", 50 + upkeep), "Overtime pay: -$200"));
    EXPECT_THAT(sheet.lastReportsSummary, Contains(testing::EndsWith("0.3")));
    EXPECT_EQ(sheet.reports.at(0).resolveType, "Resolved (+2.5)");
    EXPECT_EQ(sheet.reports.at(1).resolveType, "Ignored (-3)");
    EXPECT_TRUE(sheet.reports[1].costReputation);

    // In float arithmetic this leaves about 0.000000015 rather than 0. The sheet has to print a
    // plain 0, and the space in the pattern keeps -0 or 10 from matching.
    game().statistics.reputation = 0.3f - 0.1f - 0.2f;
    summary.showSummary();
    EXPECT_THAT(summary.sheet().lastReportsSummary, Contains(testing::EndsWith(" 0")));

    summary.updateFinances();
    EXPECT_THAT(summary.sheet().lastEconomySummary,
                ElementsAre("Finances", "", "City funding: $100", "Fines: +$0", "Salaries: -$200"));
}

TEST_F(ProgressionTest, ListedCallsFailWhenTooFewOfTheFinishedOnesWereResolved) {
    for (const auto& [callId, way] : {std::pair{"c_robbery", ResolveType::RESOLVED},
                                      {"c_fire", ResolveType::TIMEOUT},
                                      {"", ResolveType::IGNORED}}) {
        const auto& report = game().statistics.removedReports.emplace_back(
            std::make_shared<ReportInstance>(std::make_shared<ReportType>()));
        if (*callId != '\0') report->conversation = std::make_shared<Conversation>(callId);
        report->wayResolved = way;
    }
    struct Case {
        std::vector<std::string> calls;
        int required;
        bool failed;
    };
    // One of the two known calls was resolved, so together they fail a requirement of 2 but meet
    // 1, while c_robbery listed twice counts twice. Calls that have not ended do not fail, and the
    // report without a conversation is not taken for a call with an empty id. The first entry
    // spells out Case because the list's type is deduced from it.
    for (const auto& [calls, required, failed] : {Case{{"c_robbery", "c_fire"}, 2, true},
                                                  {{"c_robbery", "c_fire"}, 1, false},
                                                  {{"c_robbery", "c_robbery"}, 2, false},
                                                  {{"c_fire"}, 1, true},
                                                  {{"c_flood", ""}, 3, false},
                                                  {{}, 1, false}}) {
        ScenarioEndConditions goal;
        goal.necessaryCalls = calls;
        goal.requiredCallsNumber = required;
        EXPECT_EQ(goal.checkCallsFailed(), failed) << testing::PrintToString(calls) << " " << required;
    }
}

TEST_F(ProgressionTest, FreeGameIsSavedAfterAnyDutyButNotAfterASecondLook) {
    int ratings = 0;
    summary.ratingWanted.connect(summary, [&] { ++ratings; });
    // The last duty loses reputation and is still saved, which is why 3 duties are expected below.
    for (const float reputation : {5.f, 5.f, -5.f}) finishDuty(reputation);
    EXPECT_EQ(ratings, 1);

    // A mark that only another save could carry into the file, where cash is still 0.
    game().cash = 1;
    summary.showSummary();
    summary.canCheckConditions = false;
    summary.hideSummary();

    const auto saved = LevelData::load(SavePaths::freeGame("gridtown"));
    EXPECT_EQ(saved->globalStatistics.dutiesDone, 3);
    EXPECT_EQ(saved->cash, 0);
}

TEST_F(ProgressionTest, StoryUnlocksTheNextCityAfterItsDutiesUnlessTheLastOneFailed) {
    play(CareerModes::UNIQUE, "150921582");
    finishDuty(10);
    EXPECT_FALSE(box.alertPanel);

    // This is the second duty of 2, but its negative reputation makes it a failure: nothing
    // unlocks, and the save keeps the 1 duty from before.
    finishDuty(-0.5f);
    EXPECT_TRUE(boxSays("popup.message.failedCity"));
    EXPECT_TRUE(campaign().levelList[1]->locked);
    EXPECT_EQ(LevelData::load(SavePaths::story("150921582"))->globalStatistics.dutiesDone, 1);

    // A reputation of exactly 0 is not a failure. One city opens, and the one after it stays
    // locked.
    finishDuty(0);
    EXPECT_TRUE(boxSays("popup.message.unlockedCityShort"));
    PlayerProfileManager::setPlayerProfile();
    EXPECT_FALSE(campaign().levelList[1]->locked);
    EXPECT_TRUE(campaign().levelList[2]->locked);
}

TEST_F(ProgressionTest, DailyRoutineOffersTheNextCityOnceItsReputationIsReached) {
    play(CareerModes::DAILYROUTINE, "150921582");
    // The totals are 49.5, 50 and 60: the border of 50 is reached when met exactly, and the offer
    // is not repeated above it.
    for (const auto& [reputation, offered] : {std::pair{49.5f, false}, {0.5f, true}, {10.f, false}}) {
        finishDuty(reputation);
        EXPECT_EQ(boxSays("popup.message.unlockedCity"), offered);
    }
}

TEST_F(ProgressionTest, CompletedChapterLeadsToTheNextAndBecomesTheCheckpoint) {
    playChapter(3);
    // Shows that money is carried into the next chapter, while the count of duties starts again at
    // 0.
    game().cash = 777;
    finishDuty(10);
    finishDuty(10);

    EXPECT_EQ(credits.card, (Card{"Chapter 4", WendraxManager::Get("chapterDesc_4")}));
    const auto checkpoint = LevelData::load(SavePaths::oneCityCheckpoint("gridtown"));
    EXPECT_EQ(checkpoint->globalStatistics.chapter, 4);
    EXPECT_EQ(checkpoint->globalStatistics.dutiesDone, 0);
    EXPECT_EQ(checkpoint->endCityAfterDuties, 3);
    EXPECT_EQ(checkpoint->eventsLog.at(0).id, "event_sf");
    EXPECT_EQ(checkpoint->cash, 777);
    // Compared as XML, so everything the two saves write has to agree.
    EXPECT_EQ(LevelData::load(SavePaths::oneCityLastSave("gridtown"))->toXml(), checkpoint->toXml());

    runFor(CreditsManager::secondsPerAnim + 0.2f);
    EXPECT_FALSE(credits.canvasShown);
}

TEST_F(ProgressionTest, LastChapterEndsInBadgesAndTheCredits) {
    playChapter(9);
    finishDuty(10);
    finishDuty(10);

    EXPECT_TRUE(Engine::gameService().progress("achiv_honorary").unlocked);
    EXPECT_FALSE(Engine::gameService().progress("achiv_above").unlocked);
    box.press(PopUpManager::Button::Confirm);
    EXPECT_EQ(credits.card.title, "Dospelin");
    EXPECT_TRUE(runUntil([&] { return credits.pictureShown; }, 90));
    EXPECT_TRUE(runUntil([&] { return !credits.canvasShown; }, 4));
}

TEST_F(ProgressionTest, EscapeEndsTheCreditsAfterTheLastCityAndDoesNothingElse) {
    play(CareerModes::UNIQUE, "158368533");
    finishDuty(10);
    finishDuty(10);
    box.press(PopUpManager::Button::Confirm);
    // Ends the test if it fails, since Escape would prove nothing without the credits on screen.
    ASSERT_TRUE(credits.canvasShown);

    Engine::input().press(Engine::Key::Escape);
    runFor(2 * CreditsManager::secondsPerAnim);

    EXPECT_FALSE(credits.canvasShown);
    EXPECT_FALSE(box.alertPanel);
}

TEST(CreditsTextTest, SectionsBecomeCardsAndTheLongListIsSpreadOut) {
    std::string text;
    for (int section = 0; section < 10; ++section) text += "<b>Same:</b>body---";
    const auto cards = CreditsManager::cutIntoCards(text + "<b>Thanks</b>1\n2\n\n3\n4\n5");

    // Ten short sections come before the long one, which is cut after four lines, making 10 + 2
    // cards. Its blank line is dropped and its cards are numbered; the colon of the short titles
    // goes too.
    ASSERT_EQ(cards.size(), 12);
    EXPECT_EQ(cards[9], (Card{"Same", "body"}));
    EXPECT_EQ(cards[10], (Card{"Thanks 1", "\n1\n2\n3\n4"}));
    EXPECT_EQ(cards[11], (Card{"Thanks 2", "\n5"}));

    // A title with no text under it gives no card.
    EXPECT_THAT(CreditsManager::cutIntoCards("<b>Lone</b>\n\n<b>A</b>a"), ElementsAre(Card{"A", "a"}));
}

}  // namespace
}  // namespace Tovrane

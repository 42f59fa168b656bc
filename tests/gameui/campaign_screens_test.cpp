/*
 * Checks the screens between duties, the summary, the title card with the credits, and the badges,
 * each as a real view on its controller. A test creates the manager in the scene, shows the view
 * and then drives the manager, so that the view has to follow it. The summary tests fill the
 * statistics through bookDuty() before showSummary() is called. Pictures are saved on the way for
 * a person to look at.
 */
#include "campaign/achievement_manager.hpp"
#include "campaign/credits_manager.hpp"
#include "campaign/duty_summary.hpp"
#include "campaign/level_data_generator.hpp"
#include "core/model/save_paths.hpp"
#include "gameui/achievements/achievements_controller.hpp"
#include "gameui/credits/title_card_controller.hpp"
#include "gameui/summary/summary_controller.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/report_instance.hpp"
#include "incidents/reports_generator.hpp"
#include "screen_support/test_window.hpp"
#include "support/city_game_test.hpp"

namespace Tovrane {
namespace {

class CampaignScreensTest : public Testing::CityGameTest {
protected:
    // Books an incident as already closed, without playing it. The list of removed reports shares
    // in owning it, so the returned reference stays good as long as the entry is kept, even when
    // the list grows.
    static ReportInstance& addIncident(const char* type, ResolveType way, float opinion) {
        auto report =
            std::make_shared<ReportInstance>(GameManager::instance->reportGenerator->reportTypes[type]);
        report->wayResolved = way;
        report->finalOpinion = opinion;
        return *game().statistics.removedReports.emplace_back(report);
    }

    static void bookDuty() {
        // Assigns the whole statistics, which sets whatever is not named here back to its default.
        // The incidents and the injury therefore have to be added afterwards, or they would be
        // wiped. The global statistics are copied in between and hold the totals without these
        // incidents.
        game().statistics = {.injuriedInHospital = 2,
                             .reportsDoneTotal = 3,
                             .reputation = 12.5f,
                             .dutiesDone = 1,
                             .criminalsCatched = 1,
                             .financialAwards = 12500,
                             .overtime = true,
                             .maxReputationToGet = 20};
        game().globalStatistics = game().statistics;

        auto& call = addIncident("rep_heart", ResolveType::RESOLVED, 8);
        call.conversation = std::make_shared<Conversation>();
        // Carries two kinds of markup: the colour that marks the caller's words and a bold tag
        // inside the address. The first test expects the latter to come out escaped, "<b>" as
        // "&lt;b&gt;", and so to be read as text.
        call.conversation->wholeText =
            "What is your emergency?\n<color=#ff7777ff>My father has collapsed at <b>4 Elm Road</b>!</color>";
        call.addReportEntry("Noah Reed was taken to hospital.");
        addIncident("rep_cat", ResolveType::IGNORED, -1.5f);
        addIncident("rep_firehouse", ResolveType::RESOLVED, 6);

        const auto squad = LevelDataGenerator::generateRandomSquad(game(), "ve_polcar", 2);
        // Enough experience for a promotion, which the first test looks for in the summary as
        // "Promoted".
        squad->members[0]->addExperience(1000);
        game().statistics.addTeamMemberEvent(squad->members[1], TeamMemberEventType::HEAVILY_INJURED);
    }

    Testing::TestWindow window;
};

TEST_F(CampaignScreensTest, SummaryUnfoldsAnIncidentInBothLayoutsAndSavesOnClosing) {
    auto& summary = Engine::scene().create<DutySummary>();
    window.show("GameUi/SummaryView", &Engine::scene().create<SummaryController>());
    window.step();
    bookDuty();
    summary.showSummary();
    summary.canCheckConditions = true;
    window.settle();

    window.click("summaryIncident.0");
    EXPECT_TRUE(window.showsText("&lt;b&gt;4 Elm Road")) << "a street's name is never markup";
    EXPECT_TRUE(window.showsText("-1.5"));
    EXPECT_TRUE(window.showsText("Promoted"));
    window.savePictures("summary");

    // Upright, the incidents lie behind a tab of their own, so the row seen a moment ago is hidden
    // until that tab is clicked.
    window.resize(Testing::kPortrait);
    EXPECT_FALSE(window.isShown("summaryIncident.0"));
    window.click("summaryTabs.1");
    window.savePicture("summary-incidents");
    window.click("summaryIncident.1");
    // Of the booked incidents only the first has a conversation, so the second unfolds without a
    // transcript.
    EXPECT_FALSE(window.showsText("Call transcript"));

    window.click("summaryContinue");
    EXPECT_FALSE(window.isShown("summary"));
    EXPECT_TRUE(Files::exists(SavePaths::freeGame("gridtown")));
}

TEST_F(CampaignScreensTest, SummaryOpensAtTheTopOfEveryPage) {
    auto& summary = Engine::scene().create<DutySummary>();
    window.show("GameUi/SummaryView", &Engine::scene().create<SummaryController>());
    window.step();
    bookDuty();
    // With the three from bookDuty() this makes 15 incidents.
    for (int i = 0; i < 12; ++i) addIncident("rep_cat", ResolveType::IGNORED, -1);
    summary.showSummary();
    window.settle();
    // Moves the panes off their tops by hand. The view is kept and only hidden when the summary is
    // closed, so these positions would still be there at the second showing if nothing put them
    // back to 0.
    for (const char* pane : {"summaryPane.0", "summaryPane.1", "summaryPane.2"})
        window.item(pane).setProperty("contentY", 40);
    window.click("summaryContinue");

    summary.showSummary();
    window.settle();
    for (const char* pane : {"summaryPane.0", "summaryPane.1", "summaryPane.2"})
        EXPECT_EQ(window.item(pane).property("contentY").toDouble(), 0) << pane;
}

TEST_F(CampaignScreensTest, ChapterCardPassesByItselfAndCreditsCanBeSkipped) {
    auto& credits = Engine::scene().create<CreditsManager>();
    window.show("GameUi/TitleCardView", &Engine::scene().create<TitleCardController>());

    credits.LoadChapterAnimation(3, false);
    window.runFor(1);
    EXPECT_EQ(window.text("titleCardTitle"), "Chapter 3");
    EXPECT_FALSE(window.isShown("skipCredits"));
    window.savePictures("chapter-card");
    // Nothing is clicked here: the card has to go by itself within the limit. The credits below
    // have no such end in this test and are left by their button.
    ASSERT_TRUE(window.runUntil([&] { return !window.isShown("titleCard"); }, 5));

    credits.showCredits();
    ASSERT_TRUE(runUntil([&] { return credits.pictureShown; }, 90));
    window.settle();
    window.savePictures("credits-end");
    window.click("skipCredits");
    EXPECT_FALSE(window.isShown("titleCard"));
}

TEST_F(CampaignScreensTest, NewBadgeIsAnnouncedAndThenShowsInTheWindow) {
    Engine::scene().create<AchievementManager>();
    auto& controller = Engine::scene().create<AchievementsController>();
    window.showQml(
        "BadgeWindow { anchors.fill: parent; controller: parent.controller }\n"
        "AchievementNotice { controller: parent.controller }",
        &controller);
    window.step();

    // The first badge only makes progress, 20 of the 50 it needs, while the second is unlocked
    // outright. That is why the count stands at 1 of 18 and "20 / 50" is shown beside it.
    AchievementManager::setAchievementStat("stat_fireworksDone", 20, "achiv_fires");
    AchievementManager::unlockAchievement("achiv_field");
    controller.openWindow();
    window.settle();
    EXPECT_TRUE(window.isShown("achievementNotice"));
    EXPECT_EQ(window.text("badgeCount"), "1 of 18 earned");
    EXPECT_TRUE(window.showsText("20 / 50"));
    window.savePictures("badges");

    window.click("closeBadges");
    // Runs for as long as a notice stays up, so by now it must have gone of its own accord,
    // whereas the window was closed by the click.
    window.runFor(AchievementManager::kNoticeSeconds);
    EXPECT_FALSE(window.isShown("badgeWindow"));
    EXPECT_FALSE(window.isShown("achievementNotice"));
}

}  // namespace
}  // namespace Tovrane

/*
 * Builds the list of calls for a duty and checks which calls fill it, in what order they are
 * handed out, when they ring and what a save keeps. buildList() runs loadConversationsList as a
 * routine over several frames and reads the slots after it has ended; getConversation then takes
 * them one by one. Calls have to be written before the list is built, or their slots stay empty.
 * The last test plays the calls of the built archives instead.
 */
#include <set>

#include "core/model/game_content.hpp"
#include "core/services/preferences.hpp"
#include "incidents/calls/call_test.hpp"
#include "support/built_archives.hpp"

namespace Tovrane::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class CallSchedule : public CallTest {
protected:
    static void install(const std::vector<std::string>& ids) {
        for (const std::string& id : ids) writeCall(id, kShortestCall);
    }

    /// The ids of the duty's calls, with "" for an empty slot.
    std::vector<std::string> buildList() {
        const auto building = duty().startRoutine(schedule().loadConversationsList());
        EXPECT_TRUE(runUntil([&] { return !building.isRunning(); }));
        std::vector<std::string> ids;
        for (const auto& call : schedule().conversations) ids.push_back(call ? call->id : "");
        return ids;
    }
};

TEST_F(CallSchedule, AFreeGameFillsTheSlotsAroundItsScriptedCallsWithoutRepeats) {
    install(*GameContent::instance->getAllGenerableConversations());
    install({"story"});
    EXPECT_EQ(buildList().size(), 7);

    // The scripted call sits in slot 9, which stretches the list from 7 to 10. The entry with 1 as
    // its first number is not for this duty: its slot 12 would have made 13.
    schedule().conversationsSpec = {{"story", 0, 9, {"1"}}, {"tomorrow", 1, 12}};
    const auto ids = buildList();
    ASSERT_EQ(ids.size(), 10);
    EXPECT_EQ(ids[9], "story");
    EXPECT_TRUE(schedule().conversations[9]->start->wasClicked);
    EXPECT_THAT(ids, Not(Contains("")));
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 10);

    for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(schedule().getConversation()->id, ids[slot]);
    // The list is used up, yet a free game still supplies a call.
    EXPECT_NE(schedule().getConversation(), nullptr);
}

TEST_F(CallSchedule, TheListIsReadOneCallAFrame) {
    install(*GameContent::instance->getAllGenerableConversations());
    install({"story"});
    schedule().conversationsSpec = {{"story", 0, 2}};
    const auto building = duty().startRoutine(schedule().loadConversationsList());
    const auto read = [&] {
        return std::ranges::count_if(schedule().conversations, [](auto& c) { return !!c; });
    };
    long before = 0;
    // The bound of 20 frames ends the loop even if the routine does not finish.
    for (int frame = 0; frame < 20 && building.isRunning(); ++frame) {
        step();
        EXPECT_LE(read() - before, 1) << "frame " << frame;
        before = read();
    }
    EXPECT_FALSE(building.isRunning());
    EXPECT_EQ(read(), 7);
}

TEST_F(CallSchedule, AListIsTracedInTheErrorLog) {
    expectError("gen12 story ");
    ScenarioConversations::listAll({"gen12", "story"});
}

TEST_F(CallSchedule, AStoryHasOnlyItsOwnCallsAndHoldsSearchesBackUntilTheirLesson) {
    install({"gen12", "story", "gensearch"});
    LevelData::isCareer = true;
    EXPECT_THAT(buildList(), ElementsAre());

    schedule().conversationsSpec = {{"gensearch", 0, 0}, {"story", 0, 1}};
    Preferences::searchTutorialCompleted = false;
    EXPECT_THAT(buildList(), ElementsAre("gensearch", "story"));
    // The held-back search uses up its slot and gives null; the next request goes on to story.
    EXPECT_EQ(schedule().getConversation(), nullptr);
    EXPECT_EQ(schedule().getConversation()->id, "story");
    EXPECT_EQ(schedule().getConversation(), nullptr);
}

TEST_F(CallSchedule, SlotsStayEmptyWhenThePoolRunsOut) {
    install({"gen12"});
    EXPECT_THAT(buildList(), ElementsAre("gen12", "", "", "", "", "", ""));
}

TEST_F(CallSchedule, AOnceOnlyCallComesAtMostOnce) {
    install({"gen12", "gen18", "89", "53", "81", "vostra"});
    schedule().useHardcodedCalls = true;
    schedule().generatedOnceCalls = {"89"};
    GameContent::instance->getAllGenerableOnceConversations();  // as answering a call does
    std::map<std::string, int> draws;
    for (int i = 0; i < 300; ++i) ++draws[*schedule().getNewGenerableCallID()];
    // 89 is already in generatedOnceCalls, so it may not come again. Of the other three, chance
    // decides which stays undrawn, and the multiset sorts their counts to 0, 1, 1.
    EXPECT_EQ(draws["89"], 0);
    // The last one left is never drawn.
    EXPECT_THAT((std::multiset{draws["53"], draws["81"], draws["vostra"]}), ElementsAre(0, 1, 1));
}

TEST_F(CallSchedule, CallsRingAtTheirIntervalsAndNeverDuringAnother) {
    install({"ringing"});
    // Two answers keep this call going, as a lone one could be given without the player.
    writeCall("direct",
              R"(<dialog><l id="1" texten="Chief here" default="a" option2="b"/></dialog><scene/>)");
    LevelData::isCareer = game().answerCalls = true;
    game().callTimesMin = 20;
    game().callTimesMax = 21;
    schedule().conversationsSpec = {{"ringing", 0, 0}, {"direct", 0, 1}};
    buildList();
    startEmptyDuty();

    runGame(9.8f);
    EXPECT_TRUE(duty().newCallButton.hidden);
    runGame(0.4f);
    EXPECT_FALSE(duty().newCallButton.hidden);
    runGame(19.5f);
    EXPECT_FALSE(duty().isRollingConversation());
    runGame(1);
    EXPECT_TRUE(duty().isRollingConversation());
    // The second call begins about 30 game seconds in, and 30.7 have passed. The full 20 still
    // standing shows that the interval does not run down during a talk.
    EXPECT_EQ(schedule().timeToNextCall, 20);
}

TEST_F(CallSchedule, ItsStoryAndUsedCallsSurviveASave) {
    // The fields get different values, so that one saved in another's place would show.
    schedule().conversationsSpec = {{"a", 1, 2, {"x", "y"}}, {"b", 3, 4}};
    schedule().generableOnce = {"c"};
    schedule().generatedOnceCalls = {"d"};
    schedule().lastGenerated = "e";
    schedule().useHardcodedCalls = true;
    ASSERT_TRUE(game().Save(home.path() / "save.xml"));

    const auto saved = LevelData::load(home.path() / "save.xml")->scenarioConversations;
    EXPECT_THAT(saved->conversationsSpec, ElementsAre(testing::FieldsAre("a", 1, 2, ElementsAre("x", "y")),
                                                      testing::FieldsAre("b", 3, 4, ElementsAre())));
    EXPECT_THAT(saved->generableOnce, ElementsAre("c"));
    EXPECT_THAT(saved->generatedOnceCalls, ElementsAre("d"));
    EXPECT_EQ(saved->lastGenerated, "e");
    EXPECT_TRUE(saved->useHardcodedCalls);
}

using ShippedCalls = DutyTest;

TEST_F(ShippedCalls, AFreeDutyRingsAndPlaysThemWithoutAnError) {
    openBuiltArchives();
    game().answerCalls = game().scenarioConversations->useHardcodedCalls = true;
    startDuty();

    // Holding the incidents keeps them alive, so a new one cannot take the address of an old one
    // and be counted as the same.
    std::set<std::shared_ptr<ReportInstance>> heard;
    ASSERT_TRUE(runUntil(
        [&] {
            // The condition also plays the part of the player each time it is checked: it answers
            // a ringing call and picks a random reply once some are offered. The wait ends with
            // the duty.
            if (!duty().newCallButton.hidden) duty().newCallButton.newCallAnswered();
            if (duty().isRollingConversation()) {
                heard.insert(duty().DisplayedReport);
                const auto panel = duty().DisplayedReport->reportWindow->talkPanel();
                if (!panel->options().empty())
                    panel->optionChosen(Engine::random().pick(panel->options()).element->id);
            }
            return !duty().dutyMode;
        },
        3000));
    EXPECT_GE(heard.size(), 3);
}

}  // namespace
}  // namespace Tovrane::Testing

/*
 * Plays loaded calls on a running duty and checks what the talk panel shows, how the game's clock
 * reacts and what actions do to the incident. Where a test talks, answer() has to come first: it
 * loads the call, hands it to the duty and takes the panel from the incident's window. After that,
 * time moves by runUntil and runFor while the panel types the lines and offers the replies. Tests
 * of the actions alone load a call and pass the actions straight to OnEndParser.
 */
#include "core/services/preferences_edit.hpp"
#include "field/scene/injuried.hpp"
#include "incidents/calls/call_test.hpp"
#include "incidents/calls/on_end_parser.hpp"

namespace Tovrane::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The line here turns lift off as it ends, so although lift is its default no answer is left, and
// the line end is spoken, which hangs up. The reminder lines are not answers to any line; they
// come when the player stays silent.
constexpr const char* kDialog = R"(<dialog>
    <l id="1" operator="operator" texten="Yes?" default="open"/>
    <l id="open" texten="He fell off the roof!" default="where" option2="lift"/>
    <l id="where" operator="operator" texten="{Address} Where are you?" default="here"/>
    <l id="here" texten="[[ADDRESS]]" default="lift" actionOnEnd="actionSetLocation; lift->on=FALSE" addToAAR="found"/>
    <l id="lift" operator="operator" texten="Lift him." actionOnEnd="dad.hp=40"/>
    <l id="end" operator="operator" texten="Coming." actionOnEnd="actionHangup"/>
    <l id="reminder" texten="Hello?" actionOnEnd="actionHangup"/>
    <l id="reminder2" texten="Anyone?"/>
    </dialog><aar><e id="found" texten="Located"/></aar>)";
constexpr const char* kScene = R"(<scene><injured id="dad" elementProperties="hpchange=0"/></scene>)";

class CallPlaying : public CallTest {
protected:
    // A duty already running is kept, so a test can answer several calls in one duty; call and
    // panel then belong to the latest one. The panel is fetched last because it is reached through
    // the answered call's incident.
    void answer(const std::string& body = std::string(kDialog) + kScene, const std::string& id = "test") {
        if (!duty().dutyMode) startEmptyDuty();
        call = load(body, "", id);
        duty().newCallAnswered(call);
        panel = incident().reportWindow->talkPanel();
    }

    void awaitOptions() {
        ASSERT_TRUE(runUntil([&] { return !panel->options().empty(); }));
    }
    void awaitHangup() {
        ASSERT_TRUE(runUntil([&] { return !call->rolling; }));
    }
    /// Real seconds until the transcript shows that text.
    double secondsUntil(const std::string& text) {
        const double began = Engine::clock().now;
        EXPECT_TRUE(runUntil([&] { return shown().find(text) != std::string::npos; })) << text;
        return Engine::clock().now - began;
    }

    std::string shown() const { return panel->transcript().richText(); }
    ReportInstance& incident() const { return *call->reportInstance; }
    FakeIncidentWindow& window() const { return static_cast<FakeIncidentWindow&>(*incident().reportWindow); }
    void act(const char* actions) const { OnEndParser::parse(actions, nullptr, incident()); }

    std::shared_ptr<Conversation> call;
    Ref<TalkDetailsPanel> panel;
};

TEST_F(CallPlaying, ACallIsTalkedThroughLocatedAndResolvedByAUnit) {
    startEmptyDuty();
    // Set before the call so that it can be seen to come back: talking forces kSlow and locks the
    // buttons, hanging up restores kFast.
    duty().chooseTimeSpeed(GameSpeed::kFast);
    answer();
    EXPECT_EQ(duty().timeSpeed, GameSpeed::kSlow);
    EXPECT_TRUE(duty().speedButtonsLocked);

    awaitOptions();
    EXPECT_THAT(panel->options(), ElementsAre(testing::Field(&TalkButton::text, "[Address]"),
                                              testing::Field(&TalkButton::text, "Lift him.")));
    EXPECT_THAT(lesson.actions, Contains(TUTORIALACTION::FIRSTOPTION));
    EXPECT_GT(window().localizing, 0);
    panel->optionChosen("end");
    // end is not among the answers offered, so choosing it changes nothing.
    EXPECT_EQ(panel->options().size(), 2);
    panel->optionChosen("where");
    awaitHangup();

    EXPECT_EQ(call->wholeText,
              "- Yes?\n<color=#ff7777ff>- He fell off the roof!\n</color>- Where are you?\n"
              "<color=#ff7777ff>- " +
                  incident().address + "\n</color>- Coming.\n");
    EXPECT_THAT(shown(), testing::EndsWith("The call has ended.\n"));
    EXPECT_THAT(incident().afterActionReport, HasSubstr("Located"));
    EXPECT_EQ(duty().timeSpeed, GameSpeed::kFast);
    EXPECT_FALSE(duty().speedButtonsLocked);
    EXPECT_TRUE(window().addressShown && window().closeOffered);
    EXPECT_THAT(duty().unlocalizedCalls, testing::IsEmpty());

    addUnit("ve_medvan", GridTown::crossing(6, 6))->GoToReport(*incident().marker());
    EXPECT_TRUE(runUntil([&] { return incident().wayResolved == ResolveType::RESOLVED; }, 200));
}

TEST_F(CallPlaying, TypingKeepsStepWithTheVoiceAndWaitsForThePause) {
    writeClip("test", "ctest_open", 4);
    answer();
    secondsUntil("777ff>-");
    EXPECT_NEAR(secondsUntil("He fell off"), 2.1, 0.1);  // 12 more of 23 characters

    duty().gamePaused = true;
    runFor(1);
    EXPECT_THAT(shown(), Not(HasSubstr("off t")));
    duty().gamePaused = false;
    // Ten of the 23 characters are left, 10/23 of 4 seconds, or 1.74. Had the voice run on during
    // the paused second, it would be about 0.74.
    EXPECT_NEAR(secondsUntil("roof!"), 1.74, 0.1);
}

TEST_F(CallPlaying, ATapHurriesOneLineButNotInTheTutorial) {
    writeClip("test", "ctest_open", 10);
    answer();
    secondsUntil("777ff>-");
    lesson.state = TUTORIAL_PHASE::CONVERSATION;
    panel->skipDialog();
    EXPECT_EQ(duty().timeSpeed, GameSpeed::kSlow);

    lesson.state = TUTORIAL_PHASE::OFF;
    panel->skipDialog();
    EXPECT_EQ(duty().timeSpeed, GameSpeed::kNormal);
    // 22 of 23 characters of a 10 second clip would take 9.57 seconds; after the tap they take
    // about a fifth of that.
    EXPECT_NEAR(secondsUntil("roof!"), 1.9, 0.1);
    ASSERT_TRUE(runUntil([&] { return !panel->options().empty(); }, 3.5f));
    panel->skipDialog();
    EXPECT_EQ(duty().timeSpeed, GameSpeed::kSlow);
}

TEST_F(CallPlaying, ACallPushedAsideByAnotherIsSilentAndTakesTheClockWhenReopened) {
    writeClip("test", "ctest_0", 5);
    writeClip("test", "ctest_1", 5);
    answer();
    // answer() overwrites call and panel, so the first pair is kept here.
    const auto first = call;
    const auto firstPanel = panel;
    ASSERT_TRUE(firstPanel->isAudible());

    answer(kShortestCall, "other");
    EXPECT_FALSE(firstPanel->isAudible());
    awaitHangup();
    ASSERT_EQ(duty().timeSpeed, GameSpeed::kNormal);

    duty().showReportPanel(first->incident());
    step();
    EXPECT_TRUE(firstPanel->isAudible());
    EXPECT_EQ(duty().timeSpeed, GameSpeed::kSlow);
    EXPECT_TRUE(duty().speedButtonsLocked);
}

TEST_F(CallPlaying, ASilentPlayerIsRemindedTwiceAndThenDropped) {
    writeClip("test", "ctest_reminder", 2);
    answer();
    awaitOptions();
    duty().SetTimeSpeedMx(0, true);
    // With the clock at 0 these 20 seconds do not count towards the player's time to reply.
    runFor(20);
    duty().SetTimeSpeedMx(GameSpeed::kSlow, true);

    EXPECT_NEAR(secondsUntil("- Hel"), 7.3, 0.2);
    EXPECT_NEAR(secondsUntil("- An"), 6.9, 0.3);  // the reply time stands while the caller speaks
    EXPECT_EQ(panel->currentElement()->id, "open");
    runFor(5.5f);
    // The reminder's own actionHangup has not ended the call; the drop comes between 5.5 and 6.5
    // seconds after the second reminder starts to appear.
    EXPECT_TRUE(call->rolling);
    runFor(1);
    EXPECT_EQ(incident().wayResolved, ResolveType::TIMEOUT);
    EXPECT_EQ(game().statistics.reputation, -6);
    EXPECT_EQ(duty().DisplayedReport, nullptr);
    EXPECT_THAT(duty().unlocalizedCalls, testing::IsEmpty());
}

TEST_F(CallPlaying, TheTutorialsCallerWaitsForEverAndIsFoundByTheTimer) {
    answer();
    lesson.state = TUTORIAL_PHASE::CALL;
    // Dividing by kSlow turns game seconds into real ones: there is no marker after 19.9 game
    // seconds, and there is one by 30.1.
    runFor(19.9f / GameSpeed::kSlow);
    EXPECT_FALSE(incident().marker());
    runFor(10.2f / GameSpeed::kSlow);
    EXPECT_TRUE(incident().marker());
    EXPECT_TRUE(call->rolling);
    EXPECT_FALSE(window().closeOffered);
}

TEST_F(CallPlaying, ALoneAnswerIsGivenUnaskedOnlyWithThatSetting) {
    const std::string body =
        R"(<dialog><l id="1" texten="Hi" default="a"/><l id="a" operator="operator" texten="Bye"/></dialog><scene/>)";
    answer(body);
    awaitHangup();
    EXPECT_THAT(shown(), HasSubstr("Bye"));

    Preferences::autoOneAnswer = false;
    answer(body);
    awaitOptions();
}

TEST_F(CallPlaying, ACallWhoseEndIsMissingOrWouldRepeatHangsUp) {
    int number = 0;
    for (const char* end : {"", R"(<l id="end" operator="operator" texten="Bye"/>)",
                            R"(<l id="end" operator="operator" texten="Bye" default="1"/>)"}) {
        answer(fmt::format(R"(<dialog><l id="1" texten="Hi"/>{}</dialog><scene/>)", end),
               std::to_string(++number));
        awaitHangup();
        // Equal positions mean that Bye stands there at most once; in the first body it is absent
        // and both searches give npos.
        EXPECT_EQ(shown().find("Bye"), shown().rfind("Bye"));
    }
}

TEST_F(CallPlaying, LocatingASearchCallLaysOutSectorsAndActionsStillReachWhatIsHidden) {
    answer(std::string(kDialog) + R"(<scene elementProperties="searchArea=3; searchWork=50">
        <injured id="dad" elementProperties="toSearch"/></scene>)");
    act("actionSetLocation; actionSetLocation; dad.hp=12");
    // Locating twice must not lay out the search again: the list stays at two reports.
    EXPECT_EQ(duty().reportList.size(), 2);
    EXPECT_EQ(duty().activeSearchRep, incident().marker());
    // dad is marked toSearch, so after locating he is in the scene of searchPartner, and dad.hp
    // must still find him there.
    const auto dad = incident().searchPartner.lock()->eventScene->getElement("dad");
    EXPECT_EQ(dynamic_cast<Injuried&>(*dad).getHealthPoints(), 12);
}

TEST_F(CallPlaying, OnlyGeneratedCallsAreMuffled) {
    PreferencesEdit::instance->muffleDialogs = true;
    // The prefix gen alone does not decide: gen13 is muffled, gen12 is not.
    for (const auto& [id, isMuffled] : {std::pair{"gen13", true}, {"gen12", false}, {"89", false}}) {
        answer(kShortestCall, id);
        EXPECT_EQ(panel->mumble(), isMuffled) << id;
        awaitHangup();
    }
}

TEST_F(CallPlaying, ActionsSetWhatTheIncidentIsWorth) {
    struct Case {
        const char* actions;
        float opinion, most, ignored;
    };
    // most is the largest size an opinioneffect reached: 4, then 4 + 3 = 7, then 1 leaves 7. The 3
    // that a call has without one does not count, or the first case would give 3 instead of 2. In
    // the first three cases ignored is the opinion with its sign turned.
    for (const auto& [actions, opinion, most, ignored] :
         {Case{"opinionEffect = -2", -2, 2, 2},
          Case{"opinioneffect=4; opinioneffect+=3; opinioneffect=1", 1, 7, -1},
          Case{"opinioneffect=1; opinioneffect=-9", -9, 9, 9},
          Case{"onIgnore=2; onignore+=-5; direction=4; type=x", 3, 3, -3}}) {
        call = load(kShortestCall);
        act(actions);
        EXPECT_EQ(std::tuple(incident().finalOpinion, incident().finalOpinionEver,
                             incident().getBaseIgnoreOpinion()),
                  std::tuple(opinion, most, ignored))
            << actions;
    }
}

TEST_F(CallPlaying, AnActionThatFailsIsLoggedAndTheRestRun) {
    call = load(kShortestCall);
    for (const char* action : {"actionhangup", "opinioneffect=1.5", "speed=fast"}) {
        expectError(fmt::format("Unable to set property: {}", action));
    }
    expectError("shouldnt happen");
    // The call was loaded but not answered when actionHangup comes; 1.5 is no whole number, fast
    // is no number, and .hp has no element name. searchArea=4 stands last to show that the loop
    // goes on after the failures.
    act("actionHangup; opinionEffect=1.5; speed=fast; .hp=1; wave; type=fire; searchArea=4");
    EXPECT_TRUE(wasLogged("unknown action: wave"));
    EXPECT_TRUE(wasLogged("Type parse ignored"));
    EXPECT_EQ(incident().ofType->searchArea, 4);
}

TEST_F(CallPlaying, AnIncidentFleesAsFastWhetherItStartsBeforeOrAfterItIsLocated) {
    // Before locating there is no marker to carry the speed, so it must be kept until one appears;
    // either way 100 gives a maxSpeed of 2.
    for (const char* actions : {"speed=100; actionSetLocation", "actionSetLocation; speed=100"}) {
        answer();
        act(actions);
        EXPECT_EQ(incident().marker()->follower.maxSpeed, 2) << actions;
        EXPECT_TRUE(runUntil([&] { return incident().marker()->behaviour.isOnRun(); }, 1)) << actions;
        panel->ignoreConversation();
    }
}

}  // namespace
}  // namespace Tovrane::Testing

/*
 * Plays emergency calls through the real call panel, by clicking the answers as a player would.
 * answerCall() has to come first, as it starts the call and builds the controller and the view on
 * it. After that say() waits for an answer to appear and clicks it, line by line. The duty's own
 * rules run underneath, so a test can follow the incident beyond the call.
 */
#include "gameui/call/call_panel_controller.hpp"
#include "incidents/calls/talk_details_panel.hpp"
#include "screen_support/test_window.hpp"
#include "support/built_archives.hpp"
#include "support/duty_test.hpp"

namespace Tovrane::Testing {
namespace {

class CallPanelTest : public DutyTest {
protected:
    CallPanelTest() {
        openBuiltArchives();
        startEmptyDuty();
    }

    // The order matters: the report window whose talk panel the controller needs is reached
    // through DisplayedReport, which is read only once the call has been answered.
    std::shared_ptr<ReportInstance> answerCall(const std::string& id) {
        duty().startCall(id);
        duty().newCallButton.newCallAnswered();
        controller.emplace(duty().DisplayedReport->reportWindow->talkPanel());
        window.showQml("CallPanel { width: 350; height: 450; controller: root.controller }", &*controller);
        window.settle();
        return duty().DisplayedReport;
    }

    // ASSERT_TRUE returns from the function it stands in, which is why this one returns nothing.
    // The message names the answer that never came.
    void awaitAnswer(const QString& lineId) {
        ASSERT_TRUE(window.runUntil([&] { return window.isShown("answer_" + lineId); }))
            << lineId.toStdString();
        window.settle();
    }

    void say(const QString& lineId) {
        awaitAnswer(lineId);
        window.click("answer_" + lineId);
    }

    // Optional because there is no talk panel to build it on before a call is answered. It is
    // declared above the window so that it is destroyed after it: the view holds a pointer to it.
    std::optional<CallPanelController> controller;
    TestWindow window;
};

TEST_F(CallPanelTest, ACallIsPlayedByItsButtonsAndBecomesAnIncidentThatAUnitResolves) {
    const auto incident = answerCall("81");
    EXPECT_FALSE(window.showsText("what is happening?"));
    say("electric");
    EXPECT_TRUE(window.showsText("- Emergency, what is happening?"));
    EXPECT_FALSE(window.isShown("answer_tyre"));

    awaitAnswer("leave");
    EXPECT_TRUE(window.showsText("[Get out and shut the door]"));
    window.savePictures("call-answers");
    say("leave");
    say("others");
    say("bang");
    ASSERT_TRUE(window.runUntil([&] { return window.showsText("The call has ended."); }));
    window.settle();
    window.savePictures("call-ended");
    const QQuickItem& transcript = window.item("callTranscript");
    // Both checks are needed, as a transcript short enough to fit would also be at its end, with
    // contentY at 0.
    EXPECT_GT(transcript.property("contentY").toReal(), 0);
    EXPECT_TRUE(transcript.property("atYEnd").toBool());

    duty().chooseTimeSpeed(GameSpeed::kFastest);
    addUnit("ve_firetruck", GridTown::crossing(6, 6))->GoToReport(*incident->marker());
    EXPECT_TRUE(window.runUntil([&] { return incident->wayResolved == ResolveType::RESOLVED; }, 100));
    EXPECT_EQ(game().statistics.reputation, 9);
}

TEST_F(CallPanelTest, ATapHurriesTheLineAndAnotherIncidentOnlyReminds) {
    window.resize(kPortrait);
    window.pointer = Pointer::Finger;
    answerCall("vostra");
    ASSERT_TRUE(window.runUntil([&] { return window.showsText("- My name"); }));
    window.click("callTranscript");
    // The limit of 1 is the proof of the hurrying: after the tap the rest of the line has to be
    // there almost at once.
    ASSERT_TRUE(window.runUntil([&] { return window.showsText("wave today."); }, 1));

    say("who");
    awaitAnswer("plan");
    EXPECT_EQ(window.item("answer_plan").height(), window.item("answer_moving").height());
    EXPECT_FALSE(window.isShown("callReminder"));
    // Opening another incident during the call must not replace the call; it only brings up a
    // reminder, which is gone again after 3 seconds.
    duty().showReportPanel(addIncident("rep_loud_party", GridTown::crossing(4, 4)));
    window.settle();
    EXPECT_TRUE(window.isShown("callReminder"));
    window.savePictures("call-reminder");
    window.runFor(3);
    EXPECT_FALSE(window.isShown("callReminder"));
}

}  // namespace
}  // namespace Tovrane::Testing

/*
 * Tests the duty screen at two depths. The first tests use the controllers alone, with
 * DutyScreenTest's hud, units and reports over the running rules, and read the rows a view would
 * draw. DutyScreenWindow then puts the real view on the same controllers and works it by mouse,
 * finger and keyboard. There each test begins in the deployment phase, which is why most of its
 * steps follow a click on duty.start. Rows and buttons are found by name, with unit and incident
 * rows counted from 1 and policeList from 0.
 */
#include <QQmlPropertyMap>
#include <QQuickWindow>
#include <QTest>

#include "core/model/equipment.hpp"
#include "core/model/person_details.hpp"
#include "core/model/police_squad.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/text.hpp"
#include "gameui/duty/unit_panel.hpp"
#include "gameui/duty_screen_fixture.hpp"
#include "gameui/incident/incident_window_controller.hpp"
#include "incidents/calls/conversation.hpp"
#include "screen_support/test_window.hpp"

namespace Tovrane::Testing {
namespace {

using GridTown::crossing;

TEST_F(DutyScreenTest, SpeedButtonsFollowTheLockAndTheDifficulty) {
    TimeLeft& clock = *hud.clock();
    deploy();
    step();
    EXPECT_EQ(clock.highlighted(), -1);
    // A press during deployment does not change the speed, but it is remembered. The duty starts
    // at normal speed all the same; the choice comes into force only once the call has run out
    // unanswered, which takes 10 seconds of the game, hence the 10.1.
    clock.press(3);
    EXPECT_EQ(duty().timeSpeed, GameSpeed::kDeployment) << "kept, not granted";
    hud.startDuty();
    EXPECT_EQ(duty().timeSpeed, GameSpeed::kNormal);
    duty().startCall("89");
    runGame(10.1f);
    EXPECT_EQ(duty().timeSpeed, GameSpeed::kFast) << "the unanswered call gives the choice back";

    clock.press(4);
    EXPECT_EQ(duty().timeSpeed, GameSpeed::kFastest);
    EXPECT_EQ(clock.highlighted(), 4);

    // Passing true locks the speed. The press on button 3 is then neither obeyed nor remembered:
    // button 1, the slow speed, stays lit and lastTimeSpeed keeps the fastest, chosen before the
    // lock.
    duty().SetTimeSpeedMx(GameSpeed::kSlow, true);
    step();
    clock.press(3);
    EXPECT_EQ(clock.highlighted(), 1);
    EXPECT_EQ(duty().lastTimeSpeed, GameSpeed::kFastest);

    // At the expert level the pause button cannot be used. When the game is paused by the rules,
    // no button is lit, so highlighted() gives -1 and not 0.
    game().difficulty = LevelData::kExpertDifficulty;
    duty().SetTimeSpeedMx(GameSpeed::kPaused, false);
    step();
    EXPECT_EQ(clock.usable(), QList({false, true, true, true, true}));
    EXPECT_EQ(clock.highlighted(), -1);
}

// The fight lasts until the unit leaves the scene, after its siren has gone quiet.
TEST_F(DutyScreenTest, AUnitsRowNamesItsStateInAFightAsInEveryOther) {
    deploy();
    hud.startDuty();
    PoliceBase& unit = *duty().policeList[0];
    unit.GoToReport(*addIncident("rep_shoplifting", crossing(8, 31))->marker());
    // Puts the unit into the fight directly, without waiting for it to arrive. The loop then
    // changes only the siren: the status has to stay the same for both colours, while inDanger
    // follows the red one.
    unit.behaviour.stateFighting.setActive();
    for (const bool sirenRed : {true, false}) {
        if (sirenRed) {
            unit.visual.setSyreneRed();
        } else {
            unit.visual.setSyreneBlue();
        }
        const QVariantMap row = UnitPanel::forUnit(1, unit);
        EXPECT_EQ(row["status"].toString().toStdString(), WendraxManager::Get("unitstatus.FIGHT"))
            << sirenRed;
        EXPECT_EQ(row["inDanger"].toBool(), sirenRed);
    }
}

// The items are listed apart by commas; a second item alone needs none before it.
TEST_F(DutyScreenTest, AUnitsHintListsEachMembersEquipmentBySlot) {
    const Ref<PoliceBase> unit = addUnit("ve_polcar", crossing(4, 4), 1);
    TeamMember& member = *unit->squad->members.at(0);
    const std::string label = "\n" + WendraxManager::Get("Management.Button.Equipment") + ": ";
    const std::string vest = EquipmentInstance::make("e_vest")->getName();
    const std::string rifle = EquipmentInstance::make("e_rifle")->getName();
    struct Case {
        const char* first;
        const char* second;
        std::string ends;
    };
    // Covers the four ways to fill two slots: neither, the first, both, the second. Only with both
    // is there a comma, as in "vest, rifle"; with none the label is missing too.
    for (const Case& each :
         {Case{nullptr, nullptr, ""}, Case{"e_vest", nullptr, label + vest},
          Case{"e_vest", "e_rifle", label + vest + ", " + rifle}, Case{nullptr, "e_rifle", label + rifle}}) {
        member.equipment1 = each.first ? EquipmentInstance::make(each.first) : nullptr;
        member.equipment2 = each.second ? EquipmentInstance::make(each.second) : nullptr;
        const std::string hint = UnitPanel::forUnit(1, *unit)["hint"].toString().toStdString();
        // Compares the end of the hint, so this member has to be the last one listed. For empty
        // slots the hint must stop right after the name and its space, which shows that no label
        // follows.
        EXPECT_THAT(hint, testing::EndsWith(Text::toUpper(member.appearance->name) + " " + each.ends))
            << (each.first ? each.first : "-") << " " << (each.second ? each.second : "-");
    }
}

TEST_F(DutyScreenTest, TheTickerKeepsFifteenLinesWithTheirReporters) {
    startDuty();
    NewsTopPanel& news = *hud.news();
    const auto& team = duty().policeList;
    for (int line = 1; line <= 16; ++line) hud.addNewText(team[line % 3], "Line\n " + std::to_string(line));
    EXPECT_EQ(news.latest()["line"], "Line 16");
    ASSERT_EQ(news.rest()->count(), 14);
    const auto oldest = news.rest()->rows().back();
    EXPECT_EQ(oldest["line"], "Line 2");
    news.clicked(oldest["key"].toInt());
    EXPECT_EQ(duty().SelectedPoliceTeam, team[2]);

    settle();
    deploy();
    EXPECT_TRUE(news.latest().empty());
}

TEST_F(DutyScreenTest, IncidentRowsAgeRenumberAndKeepACallsSecret) {
    // The lists are kept fresh only for a view.
    QObject::connect(&hud, &GUIGameManager::frameChanged, [] {});
    startDuty();
    const auto first = addIncident(waitingJob("Tree"), crossing(2, 30));
    const auto second = addIncident(waitingJob("Lift"), crossing(30, 2));
    second->conversation = std::make_shared<Conversation>();
    second->conversation->rolling = true;
    // 65.5 seconds show as "1:05": the half second is cut off, not rounded up.
    runGame(65.5f);
    // A reference to the model's own rows, not a copy, so the checks after refresh() see the new
    // state without asking again.
    const auto& rows = reports.rows()->rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]["time"], "1:05");
    EXPECT_EQ(rows[1]["description"], "???");

    // Has to be taken before the incident goes, because rows[0] is the other one afterwards. That
    // one moves up from number 2 to 1, yet the old key must not open it: keys belong to incidents,
    // not to places in the list.
    const int goneKey = rows[0]["key"].toInt();
    first->ReactionIgnore();
    second->conversation->rolling = false;
    refresh();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["reportNo"], 1);
    EXPECT_EQ(rows[0]["description"], "LIFT");
    reports.open(goneKey);
    EXPECT_FALSE(duty().DisplayedReport);
}

TEST_F(DutyScreenTest, ANewLanguageRewritesTheListsInTheNextFrame) {
    QObject::connect(&hud, &GUIGameManager::frameChanged, [] {});
    startDuty();
    refresh();
    // Copies, so that the old texts are still there to compare with when the rows have been
    // rewritten.
    const QVariantMap unit = units.units()->rows().at(0);
    const QVariantMap offer = units.offers()->rows().at(0);

    WendraxManager::setCurrentLocSet("de-DE");
    // A single step in place of refresh(), which waits 0.15 seconds: the new language must not
    // have to wait until the lists catch up in their usual rhythm.
    step(1, 0);
    EXPECT_NE(units.units()->rows().at(0)["status"], unit["status"]);
    EXPECT_NE(units.offers()->rows().at(0)["hint"], offer["hint"]);
}

TEST_F(DutyScreenTest, AnUnansweredCallFailsWhenItsBarHasRunOut) {
    startDuty();
    duty().startCall("89");
    // The bar lasts 10 seconds. After 5 it stands at a half, and after 10.1 the call has failed,
    // no longer rings and has cost reputation.
    runGame(5);
    EXPECT_TRUE(hud.frame().ringing);
    EXPECT_NEAR(hud.property("timeToAnswer").toReal(), 0.5, 0.02);
    runGame(5.1f);
    EXPECT_FALSE(hud.frame().ringing);
    EXPECT_LT(hud.frame().reputation, 0);
}

// Shows the duty and incident views together in a real window. The two controllers go into one
// property map, which the QML sees as its single controller, and the incident view tells the duty
// view how much of the screen it covers.
class DutyScreenWindow : public DutyScreenTest {
protected:
    DutyScreenWindow() : DutyScreenTest(Windows::Real) {
        // Chosen between two prices: it pays for the police van but not for the big helicopter,
        // which the upright test relies on.
        game().cash = 5000;
        // Both entries must be in the map before showQml(), since the view's bindings read them by
        // name when it is made.
        screens.insert("hud", QVariant::fromValue(&hud));
        screens.insert("incident", QVariant::fromValue(&Engine::scene().create<IncidentWindowController>()));
        window.showQml(R"(
            DutyScreenView {
                id: duty
                anchors.fill: parent
                controller: parent.controller.hud
                coveredWidth: incident.coveredWidth
                coveredHeight: incident.coveredHeight
                IncidentWindowView { id: incident; anchors.fill: parent; controller: duty.parent.controller.incident }
            })",
                       &screens);
        deploy();
        window.settle();
    }

    // Stays above the window, so that it is destroyed after the view that reads from it.
    QQmlPropertyMap screens;
    TestWindow window;
};

TEST_F(DutyScreenWindow, ADutyIsRunByMouseOnAWideScreen) {
    window.click("duty.start");
    ASSERT_TRUE(duty().dutyMode);
    EXPECT_FALSE(window.isShown("duty.start"));
    window.click("duty.speed.0");
    EXPECT_EQ(duty().timeSpeed, GameSpeed::kPaused);
    EXPECT_TRUE(reports.tabController()->hidden() && units.tabController()->hidden()) << "both start closed";
    window.click("incidents.header");
    EXPECT_TRUE(reports.tabController()->hidden()) << "an empty list stays closed";

    const auto tree = addIncident(waitingJob("Tree"), crossing(2, 30));
    const auto lift = addIncident(waitingJob("Lift"), crossing(30, 2));
    window.settle();
    EXPECT_EQ(window.text("duty.newReport"), "New incidents: 2");
    // Opens the older of the two unopened incidents. Once the other has been opened from the list
    // too, nothing is new any more and the button disappears.
    window.click("duty.newReport");
    EXPECT_EQ(duty().DisplayedReport, tree);
    window.click("incidents.header");
    window.click("incidents.row.2");
    EXPECT_EQ(duty().DisplayedReport, lift);
    EXPECT_FALSE(window.isShown("duty.newReport"));
    EXPECT_FALSE(window.isShown("incidents.row.1")) << "the list has made way";

    // Selects the third unit, which is policeList[2]. The right click further down sends it to the
    // first incident, whereas a left click would open that incident; the one on display therefore
    // has to remain the same.
    window.click("units.tabs.0");
    window.click("units.row.3");
    window.click("incidents.header");
    EXPECT_FALSE(window.isShown("units.row.3")) << "one list closes the other";
    const QPoint row = window.centreOf("incidents.row.1");
    QTest::mouseClick(window.item("duty").window(), Qt::RightButton, {}, row);
    EXPECT_EQ(duty().policeList[2]->behaviour.targetReport, tree->marker());
    EXPECT_EQ(duty().DisplayedReport, lift);

    window.click("duty.back");
    EXPECT_TRUE(duty().gamePaused);
}

// A press on a list that is sliding would land on a row or a header that is on its way.
TEST_F(DutyScreenWindow, PressesWaitForAListToEndItsSlide) {
    window.click("duty.start");
    addIncident(waitingJob("Tree"), crossing(2, 30));
    window.click("incidents.header");
    ASSERT_FALSE(reports.tabController()->hidden());
    QQuickWindow& real = *window.item("duty").window();
    // Both places are measured while the list stands open, because they are pressed later when it
    // is already moving.
    const QPoint header = window.centreOf("incidents.header");
    const QPoint row = window.centreOf("incidents.row.1");

    // The first press starts the closing, and after one step the slide is still under way. The
    // three presses that follow must be lost: the row's would open the incident or send a unit,
    // and the header's would open the list again, so a closed list at the end proves that it was
    // ignored.
    QTest::mouseClick(&real, Qt::LeftButton, {}, header);
    window.step();
    QTest::mouseClick(&real, Qt::LeftButton, {}, row);
    QTest::mouseClick(&real, Qt::RightButton, {}, row);
    QTest::mouseClick(&real, Qt::LeftButton, {}, header);
    window.settle();
    EXPECT_FALSE(duty().DisplayedReport);
    EXPECT_TRUE(reports.tabController()->hidden()) << "the second press on the header came too soon";

    window.click("incidents.header");
    window.click("incidents.row.1");
    EXPECT_TRUE(duty().DisplayedReport) << "once it stands, the list takes presses";
}

// Over a duty Tab is the game's, but not while a box asks something: then it goes round the box.
TEST_F(DutyScreenWindow, TheQuitBoxOverADutyIsAnsweredByKeyboard) {
    const auto& team = duty().policeList;
    window.click("duty.start");
    // Gives Tab a known starting point: the first unit is selected, so the game's Tab must go on
    // to team[1]. As long as the box is open, the same key moves the focus within it.
    duty().gameEvents.RaiseOnPoliceSelect(team[0]);
    window.click("duty.back");
    ASSERT_TRUE(window.isShown("popUp.cancel"));
    window.pressKey(Qt::Key_Tab);
    EXPECT_TRUE(window.item("popUp.cancel").hasActiveFocus());
    window.pressKey(Qt::Key_Return);
    EXPECT_FALSE(window.isShown("popUp"));
    EXPECT_FALSE(duty().gamePaused);
    window.pressKey(Qt::Key_Tab);
    EXPECT_EQ(duty().SelectedPoliceTeam, team[1]) << "Tab is the game's again";

    // It takes two presses here to get the box. Since Escape also closes an open box, as the third
    // press shows, the first one cannot have opened it.
    window.pressKey(Qt::Key_Escape);
    window.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(window.isShown("popUp"));
    window.pressKey(Qt::Key_Escape);
    EXPECT_FALSE(window.isShown("popUp"));
    EXPECT_FALSE(duty().gamePaused);
}

TEST_F(DutyScreenWindow, UprightTheListsAreOneSheetThatMakesWay) {
    window.resize(kPortrait);
    window.pointer = Pointer::Finger;
    window.click("duty.start");
    // Upright, the speed buttons are folded away. The panel has to be tapped before one can be
    // chosen, and the choice folds them up again.
    window.click("duty.speedPanel");
    window.click("duty.speed.3");
    EXPECT_EQ(duty().timeSpeed, GameSpeed::kFast);
    EXPECT_FALSE(window.isShown("duty.speed.3"));

    window.click("duty.lists.0");
    EXPECT_TRUE(reports.tabController()->hidden()) << "an empty list stays closed";
    const auto tree = addIncident(waitingJob("Tree"), crossing(2, 30));
    window.click("duty.lists.1");
    window.click("units.row.2");
    EXPECT_EQ(duty().SelectedPoliceTeam, duty().policeList[1]);
    window.click("duty.lists.0");
    EXPECT_FALSE(window.isShown("units.row.2"));
    window.click("incidents.row.1");
    EXPECT_EQ(duty().DisplayedReport, tree);
    EXPECT_FALSE(window.isShown("incidents.row.1"));
    // The open incident has to go first, then the window settles before the next list is tapped.
    duty().hideDisplayed();
    window.settle();

    window.click("duty.lists.2");
    // A reinforcement that costs more than the cash leaves no order behind. The van can be paid
    // for, so an order is pending, and the sheet stays open as long as its place has not been
    // given.
    window.click("reinforcements.ve_polhelibig");
    EXPECT_FALSE(units.checkReinforceHandler()) << "too dear";
    window.click("reinforcements.ve_policevan");
    EXPECT_TRUE(units.checkReinforceHandler());
    EXPECT_FALSE(units.tabController()->hidden()) << "open until the place is given";
}

TEST_F(DutyScreenWindow, EveryStateDrawsInBothOrientations) {
    window.savePictures("duty-deployment");
    window.click("duty.start");
    const auto& team = duty().policeList;
    int column = 0;
    for (const char* type : {"rep_firehouse", "rep_heart", "rep_caraccident", "rep_shoplifting"}) {
        // Four incidents for three units: column runs from 0 to 3, which gives the units 0, 1, 2
        // and again 0, and the crossings 0, 8, 16 and 24 in row 31. The first unit is thus sent
        // off twice.
        team[column % 3]->GoToReport(*addIncident(type, crossing(column * 8, 31))->marker());
        ++column;
    }
    // Fills the news with three radio lines, so that the history opened below has something to
    // show.
    for (const char* line : {"finishSearch", "poltransreq", "medical"})
        team[1]->tellOnRadio(line, 3, false, {}, true);
    duty().timeLeft -= 150;
    duty().addReputation(27);
    duty().startCall("89");
    window.click("units.tabs.0");
    window.click("units.row.2");
    window.savePictures("duty-busy");
    window.click("incidents.header");
    window.savePicture("duty-incidents");
    duty().hideDisplayed();
    window.click("news.history");
    window.click("units.tabs.1");
    window.savePicture("duty-offer");

    // From here on the states are drawn again upright. The same lists are reached by other buttons
    // there, so the steps cannot be shared with the wide layout.
    window.resize(kPortrait);
    window.click("duty.lists.2");
    window.savePicture("duty-offer");
    window.click("reinforcements.ve_policevan");
    window.savePictures("duty-reinforcement-chosen");
    // Cancelling takes back the pending order as well as closing the box.
    window.click("popUp.cancel");
    EXPECT_FALSE(units.checkReinforceHandler());
    window.click("news.history");
    window.click("duty.lists.0");
    window.click("duty.speedPanel");
    window.savePicture("duty-incidents");
    // The call takes up the whole upright screen, so the button for new incidents and the speed
    // buttons unfolded just before must both give way to it.
    window.click("duty.answer");
    EXPECT_TRUE(duty().isRollingConversation());
    EXPECT_FALSE(window.isShown("duty.newReport")) << "nothing lies over a call that fills the screen";
    EXPECT_FALSE(window.isShown("duty.speed.1"));
    window.runFor(4);
    window.savePictures("duty-call");
}

TEST_F(DutyScreenWindow, UnitsInAFightOrOutOfServiceAndFoldedListsDraw) {
    window.click("duty.start");
    const auto& team = duty().policeList;
    team[0]->GoToReport(*addIncident("rep_shoplifting", crossing(8, 31))->marker());
    team[0]->behaviour.stateFighting.setActive();
    team[0]->visual.setSyreneRed();
    // The third unit is out of service, so its row is still listed but can no longer be used.
    team[2]->behaviour.goOff();
    window.click("units.tabs.0");
    EXPECT_FALSE(window.item("units.row.3").isEnabled());
    EXPECT_EQ(window.item("units.row.3").property("text"), "3") << "a row is named by its number alone";
    window.savePicture("duty-unit-states");
    // Two clicks on purpose: the first opens the incidents, which closes the units, and the second
    // closes the incidents, so that both lists end up folded.
    window.click("incidents.header");
    window.click("incidents.header");
    EXPECT_TRUE(reports.tabController()->hidden() && units.tabController()->hidden());
    window.savePicture("duty-folded");
    window.click("units.tabs.1");
    EXPECT_EQ(window.item("reinforcements.ve_swatvan").property("text"), "2");
    // The army van is further down than the list reaches, so the wheel has to bring it into view
    // before it can be checked.
    window.wheel(window.centreOf("reinforcements.ve_polhelibig"), -20);
    EXPECT_TRUE(window.isShown("reinforcements.ve_armyvan"));
    EXPECT_EQ(window.item("reinforcements.ve_armyvan").property("text"), "13");
    window.savePicture("duty-offer-army");

    window.resize(kPortrait);
    window.click("duty.lists.1");
    window.savePicture("duty-unit-states");
}

TEST_F(DutyScreenWindow, TheNewsHistoryStretchesWithinItsLimits) {
    window.click("duty.start");
    // Gives the history as many lines as the ticker keeps, so there is text enough to stretch it
    // over.
    for (int line = 0; line < 15; ++line) duty().policeList[0]->tellOnRadio("medical", 3, false, {}, true);
    window.click("news.history");
    const QPoint shortest = window.centreOf("news.resize");
    window.drag(shortest, shortest + QPoint(0, 100));
    EXPECT_EQ(window.centreOf("news.resize"), shortest + QPoint(0, 100));
    // Pulls the handle up by 200 although it was lowered by only 100. It must stop at its starting
    // place, which is the shortest the history can be.
    window.drag(shortest + QPoint(0, 100), shortest - QPoint(0, 100));
    EXPECT_EQ(window.centreOf("news.resize"), shortest);
}

}  // namespace
}  // namespace Tovrane::Testing

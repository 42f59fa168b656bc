/*
 * Drives the incident window as a player would: the real QML view is bound to an
 * IncidentWindowController made in the engine's scene, then clicked, tapped and given time to run.
 * A report reaches the window through duty(), either directly with open() or by answering a call,
 * and both helpers settle the window before anything is read. Results are read from the items on
 * the screen, from the rows of the on-site models, and from the incident, crew and scene behind
 * them.
 */
#include "core/services/game_orientation.hpp"
#include "field/scene/event_dead.hpp"
#include "gameui/incident/incident_window_controller.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/talk_details_panel.hpp"
#include "screen_support/test_window.hpp"
#include "support/on_site_test.hpp"

namespace Tovrane::Testing {
namespace {

using testing::Contains;

// Keeps just the last request to hide or show, not a count, so a test can ask for the state after
// a turn of the device.
struct Hud : DutyScreen {
    void hideHUD() override { hidden = true; }
    void showHUD() override { hidden = false; }

    bool hidden = false;
};

class IncidentWindowTest : public OnSiteTest {
protected:
    IncidentWindowTest() : OnSiteTest(Windows::Real) {
        // The members below are built before this body runs, so the address of controller is valid
        // here. Since controller is a reference, the view gets the object in the scene, not a
        // copy.
        window.showQml(
            "IncidentWindowView { anchors.fill: parent; anchors.topMargin: Theme.topBarHeight; controller: "
            "root.controller }",
            &controller);
    }

    void open(const std::shared_ptr<ReportInstance>& report) {
        duty().showReportPanel(report);
        window.settle();
    }

    /// Answers a call and gives its incident.
    std::shared_ptr<ReportInstance> answerCall() {
        // The call has to be on offer before its button can answer it. Answering puts the call's
        // incident on display, in place of one shown before, and that is why DisplayedReport is
        // read last.
        duty().startCall("53");
        duty().newCallButton.newCallAnswered();
        window.settle();
        return duty().DisplayedReport;
    }

    /// Whether each of the three tabs can be chosen, as "DCO" with "-" for those that cannot.
    std::string openTabs() const {
        std::string tabs = "DCO";
        for (int tab = 0; tab < 3; ++tab) {
            // The number of the tab is also its place in the string: with tab 1 disabled and the
            // others enabled the result is "D-O".
            if (!window.item("incident.tab." + QString::number(tab)).isEnabled()) tabs[tab] = '-';
        }
        return tabs;
    }

    // The cast is to a reference, so an element of another type throws std::bad_cast instead of
    // giving a null pointer. A null entry must not be passed, as it is dereferenced before the
    // cast.
    static int keyOf(const OnSiteElementUI* entry) { return dynamic_cast<const OnSiteEntry&>(*entry).key; }
    static QString card(const OnSiteElementUI* entry) {
        return "onSite.entry." + QString::number(keyOf(entry));
    }
    // Needs an element that still has its icon. A suspect who goes down loses it, and the scene
    // then holds another element under the same name, so tests look that one up again with
    // getElement.
    static QString card(const EventElement& element) { return card(element.iconObject); }
    static QString card(const TeamMember& member) { return card(member.getOnSiteElement()); }

    TestWindow window;
    Hud hud;
    // Must stay above onSite, which is initialised from it, because members are built in the order
    // of their declaration.
    IncidentWindowController& controller = Engine::scene().create<IncidentWindowController>();
    OnSiteController& onSite = *controller.onSite();
};

TEST_F(IncidentWindowTest, TheDetailsCountWhatIsLeftToDo) {
    const auto details = [&] { return ReportDetailsPanel::forReport(*incident); };
    EXPECT_EQ(details().polField + details().medField + details().fireField, "");

    const auto suspect = addSuspect("suspect", "");
    // The wording changes just above 0.6: that share still gives "possibly armed", while 0.61
    // gives "armed".
    for (const auto& [share, note] : {std::pair{0.3f, ""}, {0.6f, ", possibly armed"}, {0.61f, ", armed"}}) {
        incident->ofType->crimanlsArmed = share;
        EXPECT_EQ(details().polField, std::string("Police needed: 1 to deal with") + note);
    }
    scene->addElement("prisoner", std::make_shared<EventCriminalInChains>(*suspect, scene.get()));
    EXPECT_EQ(details().polField, "Police needed: 2 to deal with, armed\n1 waiting for transport");

    // With no time left to resolve, the casualty and the patient added next together read as one
    // injured, not two.
    addCasualty("treated", "")->timeToResolve = 0;
    scene->addElement("patient", std::make_shared<InjuriedToHospital>(scene.get(), nullptr));
    EXPECT_EQ(details().medField, "Medics needed: 1 injured\n1 waiting for transport");

    // Work is not added up: two fires of 50.9 are still "A fire", and it takes a single one of 51
    // to make it large. A technical job of 0.9 is left out, and one of 1 is named.
    addFire("shed", "work=50.9");
    const auto fence = addFire("fence", "work=50.9");
    addTechnicalJob("gate", "work=0.9");
    EXPECT_EQ(details().fireField, "Firefighters needed:\nA fire");
    fence->work = 51;
    addTechnicalJob("door", "work=1");
    EXPECT_EQ(details().fireField, "Firefighters needed:\nTechnical work\nA large fire");

    // Needs set by an event replace the counts, though the suspect and the fires are still there.
    incident->eventNeeds = {.police = true, .fire = true};
    EXPECT_EQ(details().polField, "Police needed");
    EXPECT_EQ(details().fireField, "Firefighters needed");
}

TEST_F(IncidentWindowTest, AnIncidentIsReadPutOffManagedAndIgnored) {
    incident->ofType->description = "Neighbours report a fight in the yard, and smoke from a shed.";
    incident->ofType->crimanlsArmed = 0.5f;
    addSuspect("suspect", "");
    addCasualty("casualty", "");
    addFire("fire", "work=150");
    EXPECT_FALSE(window.isShown("incident.window"));

    open(incident);
    EXPECT_EQ(openTabs(), "D--");
    EXPECT_EQ(window.text("incident.title"), "DISTURBANCE");
    EXPECT_EQ(window.text("incident.street"), "100 TEST STREET");
    window.savePictures("incident-details");

    for (const char* button : {"incident.wait", "incident.close"}) {
        window.click(button);
        EXPECT_FALSE(window.isShown("incident.window"));
        EXPECT_EQ(lesson.actions.back(), TUTORIALACTION::REPORTOFF);
        // Opens the window again for the next button, and after the last one for the steps below
        // the loop.
        open(incident);
    }

    const auto patrol = addCrew("police", 1);
    window.click("incident.callAll");
    EXPECT_THAT(incident->marker()->assignedTeams, Contains(patrol));

    window.click("incident.ignore");
    EXPECT_EQ(incident->wayResolved, ResolveType::IGNORED);
    EXPECT_FALSE(window.isShown("incident.window"));
}

TEST_F(IncidentWindowTest, TheAddressShowsTheSearchAreaOrElseTheIncidentsOwnMarker) {
    // The search area alone does not draw the blink away from the incident: no search marker is
    // active yet.
    incident->ofType->searchArea = 3;
    open(incident);
    const int ownBlinks = incident->marker()->visual.blinks;
    window.click("incident.address");
    EXPECT_EQ(incident->marker()->visual.blinks, ownBlinks + 1);

    const auto search = addEmptyIncident(GridTown::crossing(20, 20))->marker();
    const int searchBlinks = search->visual.blinks;
    duty().activeSearchRep = search;
    window.click("incident.address");
    EXPECT_EQ(search->visual.blinks, searchBlinks + 1);
    // Still one more than at the start: the second click blinked the search marker instead of this
    // one, not as well.
    EXPECT_EQ(incident->marker()->visual.blinks, ownBlinks + 1);
}

TEST_F(IncidentWindowTest, ACallCanBeClosedOnlyOnceItIsOverAndLocated) {
    const auto call = answerCall();
    const auto talk = call->reportWindow->talkPanel();
    ASSERT_TRUE(window.runUntil([&] { return !talk->options().empty(); }));
    window.settle();
    EXPECT_EQ(openTabs(), "-C-");
    EXPECT_TRUE(window.isShown("incident.locating"));
    window.click("incident.address");
    window.savePictures("incident-call");

    talk->actionSetLocation();
    window.settle();
    EXPECT_FALSE(window.isShown("incident.locating"));
    EXPECT_TRUE(window.isShown("incident.callAll"));
    // Knowing the place allows teams to be called, but the window cannot be left until the call
    // has ended too.
    EXPECT_FALSE(window.isShown("incident.close") || window.isShown("incident.wait"));

    talk->actionHangup();
    window.settle();
    window.savePictures("incident-call-over");
    window.click("incident.close");
    EXPECT_FALSE(window.isShown("incident.window"));

    open(call);
    EXPECT_EQ(call->reportWindow->talkPanel(), talk) << "the call does not start again";
    EXPECT_TRUE(window.isShown("callPanel"));
}

TEST_F(IncidentWindowTest, ACallThatTakesOverTheWindowCannotBePutAwayAndEndsByItsReminders) {
    open(incident);
    const auto call = answerCall();
    // Taps meant for the incident's buttons, which the call has taken away.
    controller.wait();
    controller.close();
    EXPECT_TRUE(window.isShown("incident.window"));
    EXPECT_EQ(duty().DisplayedReport, call);

    // Nobody chooses an answer here, so the conversation runs out by itself and the incident ends
    // as a timeout.
    ASSERT_TRUE(window.runUntil([&] { return !call->conversation->rolling; }));
    EXPECT_EQ(call->wayResolved, ResolveType::TIMEOUT);
}

TEST_F(IncidentWindowTest, IgnoringACallHangsUp) {
    const auto call = answerCall();
    window.click("incident.ignore");

    EXPECT_FALSE(call->conversation->rolling);
    // An ignored call must be told apart from one that timed out, and must leave the clock at
    // normal speed.
    EXPECT_EQ(call->wayResolved, ResolveType::IGNORED);
    EXPECT_EQ(duty().timeSpeed, GameSpeed::kNormal);
    EXPECT_FALSE(window.isShown("incident.window"));
}

TEST_F(IncidentWindowTest, AnUprightCallSlidesAwayAndTurningTheDeviceBringsItBack) {
    window.resize(kPortrait);
    window.pointer = Pointer::Finger;
    answerCall();
    EXPECT_TRUE(hud.hidden);
    // Taken before the slide, to show at the end that turning the device undoes it: the lowered
    // place is not remembered.
    const double top = window.item("incident.window").y();

    window.click("incident.slide");
    EXPECT_GT(window.item("incident.window").y(), top + 400);
    window.savePicture("incident-call-lowered");

    window.resize(kLandscape);
    window.settle();
    EXPECT_FALSE(hud.hidden);
    EXPECT_FALSE(window.isShown("incident.slide"));

    window.resize(kPortrait);
    window.settle();
    EXPECT_TRUE(hud.hidden);
    EXPECT_EQ(window.item("incident.window").y(), top);
    EXPECT_TRUE(window.isShown("incident.slide"));
    for (const char* line : {"OnStart= PORTRAIT", "Canvas OK!", "OnOrientationChange: LANDSCAPE -",
                             "OnOrientationChange: PORTRAIT +", "OnScreenDimensionsChange: LANDSCAPE"})
        EXPECT_TRUE(wasLogged(line)) << line;
}

// Nothing in the game asks for it; it is there for the window's own use.
TEST_F(IncidentWindowTest, TheOnSiteTabCanBeDroppedASecondLaterAndIsMadeAnewWhenShownAgain) {
    addSuspect("suspect", "");
    // A crew on the scene makes the window open on the on-site tab, and the panel is dropped only
    // if that tab is on show.
    bringOnSite(addCrew("police", 1));
    open(incident);
    auto& shown = dynamic_cast<ReportWindow&>(*incident->reportWindow);
    ASSERT_EQ(shown.tab(), ReportWindow::Tab::OnSite);
    shown.despawnOnSiteLater();
    EXPECT_TRUE(wasLogged("DESPAWN window"));
    window.runFor(0.5f);
    EXPECT_TRUE(shown.onSiteDetailsPanel());
    // 0.5 and 0.6 seconds make 1.1, just past the delay of one second.
    window.runFor(0.6f);
    EXPECT_TRUE(wasLogged("DESPAWN window AFTER"));
    EXPECT_FALSE(shown.onSiteDetailsPanel());

    shown.showTab(ReportWindow::Tab::Details);
    shown.showTab(ReportWindow::Tab::OnSite);
    window.settle();
    ASSERT_TRUE(shown.onSiteDetailsPanel());
    EXPECT_EQ(shown.onSiteDetailsPanel()->elements().size(), 1);
    EXPECT_TRUE(window.isShown(card(*scene->getElement("suspect"))));

    // The panel exists but its tab is hidden while the delay passes, so it is kept.
    shown.showTab(ReportWindow::Tab::Details);
    shown.despawnOnSiteLater();
    window.runFor(1.1f);
    EXPECT_TRUE(shown.onSiteDetailsPanel()) << "only the tab on show goes";
}

TEST_F(IncidentWindowTest, TheOnSiteTabFollowsTheScene) {
    // Neither the timer nor the inactive job gets a row: of these three the suspect alone is
    // counted below.
    addTimer("timer", "time=1000");
    const auto later = addTechnicalJob("later", "isactive=false");
    const auto suspect = addSuspect("suspect", "");
    const auto patrol = addCrew("police", 2);
    open(incident);

    bringOnSite(patrol);
    window.settle();
    EXPECT_EQ(openTabs(), "D-O");
    EXPECT_EQ(controller.frame().tab, IncidentWindowController::OnSite);
    EXPECT_EQ(onSite.crew()->count(), 3) << "the car and two officers";
    EXPECT_EQ(onSite.elements()->count(), 1);

    later->setActive(true);
    // The loss of 60 puts the suspect down. Activating the job makes two rows, and the count stays
    // at two because the element now called "suspect" takes the place of the old one.
    suspect->fighter->changeHPBy(-60);
    window.settle();
    EXPECT_EQ(onSite.elements()->count(), 2);
    EXPECT_FALSE(suspect->iconObject || suspect->getOnSiteElement());
    EXPECT_TRUE(window.isShown(card(*scene->getElement("suspect"))));

    scene->removeSquad(patrol->squad);
    window.settle();
    EXPECT_EQ(onSite.crew()->count(), 0);
    EXPECT_FALSE(crewOf(patrol, 0).getOnSiteElement());
    window.savePictures("incident-deserted");
}

TEST_F(IncidentWindowTest, AnInjuredMembersTooltipIsWiderThanAHealthyOnesAndAnElementsWiderStill) {
    addSuspect("suspect", "");
    const auto patrol = addCrew("police", 2);
    // Half a point below 100 is enough to count as injured. Row 0 of the crew is the car, so this
    // officer is in row 2.
    crewOf(patrol, 1).fighter->healthPoints = 99.5f;
    bringOnSite(patrol);
    open(incident);
    const auto widthOf = [](const KeyedListModel& column, int row) {
        return column.rows().at(row).value("entry").toMap().value("tooltipWidth").toInt();
    };
    EXPECT_EQ(widthOf(*onSite.elements(), 0), 200);
    EXPECT_EQ(widthOf(*onSite.crew(), 1), 150) << "at full health";
    EXPECT_EQ(widthOf(*onSite.crew(), 2), 210);
}

TEST_F(IncidentWindowTest, CallAllComesWithTheDetailsAndNotWithTheScene) {
    addSuspect("suspect", "");
    bringOnSite(addCrew("police", 1));
    open(incident);
    EXPECT_EQ(controller.frame().tab, IncidentWindowController::OnSite);
    EXPECT_FALSE(window.isShown("incident.callAll"));

    // Having shown the details once is what brings the button, and going back to the scene does
    // not take it away.
    window.click("incident.tab.0");
    EXPECT_TRUE(window.isShown("incident.callAll"));
    window.click("incident.tab.2");
    EXPECT_TRUE(window.isShown("incident.callAll")) << "once offered, it stays";
}

TEST_F(IncidentWindowTest, APickedMemberIsSentToTheTappedElementUntilGoingDown) {
    const auto fire = addFire("fire", "work=500;workchange=1");
    const auto door = addTechnicalJob("door", "work=500;icon=door");
    const auto wreck = addTechnicalJob("wreck", "work=500;icon=car");
    const auto engine = addCrew("fire", 2);
    const auto member = engine->squad->members.front();
    bringOnSite(engine);
    open(incident);

    window.click(card(*door));
    EXPECT_TRUE(door->resolvers.empty()) << "nobody is picked";

    window.click(card(*member));
    window.click(card(*door));
    EXPECT_EQ(member->getBehavior()->workTarget, door);

    window.resize(kPortrait);
    window.pointer = Pointer::Finger;
    // The pick outlives both the first order and the turn to portrait, so one tap is enough to
    // send the member elsewhere.
    window.click(card(*wreck));
    EXPECT_EQ(member->getBehavior()->workTarget, wreck);
    EXPECT_TRUE(window.isShown("onSite.link")) << "the line stays after the finger has lifted";
    window.savePictures("incident-order");

    // Going down ends the pick, so the tap on the door gives no order.
    member->fighter->changeHPBy(-60);
    window.click(card(*door));
    EXPECT_EQ(onSite.pickedName(), "");
    EXPECT_TRUE(door->resolvers.empty());
}

TEST_F(IncidentWindowTest, TheLineShowsWorkWhileHoveredAndAFightInRed) {
    const auto casualty = addCasualty("casualty", "hpchange=-0.3;hp=70");
    const auto suspect = addSuspect("suspect", "weapon=e_pistol");
    suspect->text = "Man with a gun on the stairs";
    suspect->fighter->marksmanship = 0;
    addFire("fire", "")->blockedByID = "suspect";
    scene->addElement("body", std::make_shared<EventDead>(scene.get(), PersonDetails::getRandomPerson()));
    addTechnicalJob("car", "work=0;icon=car")->text = "Parked car";
    const auto medics = addCrew("medical", 2);
    const auto patrol = addCrew("police", 2);
    crewOf(patrol, 0).equipment1 = EquipmentInstance::make("e_peppers");
    crewOf(patrol, 0).equipment2 = EquipmentInstance::make("e_vest");
    bringOnSite(medics);
    bringOnSite(patrol);
    open(incident);
    const TeamMember& medic = crewOf(medics, 0);

    window.moveTo(window.centreOf(card(medic)));
    // No order was given: the medics take up the casualty by themselves, and hovering over one of
    // them draws the line to that work.
    window.runFor(1);
    EXPECT_EQ(onSite.linkedMember(), keyOf(medic.getOnSiteElement()));
    EXPECT_EQ(onSite.linkedElement(), keyOf(casualty->iconObject));
    EXPECT_FALSE(onSite.linkIsFight());
    EXPECT_TRUE(window.showsText(QString::fromStdString(casualty->getName()))) << "in the tooltip";
    window.savePicture("incident-hover");
    window.moveTo({10, 10});
    window.settle();
    EXPECT_FALSE(window.isShown("onSite.link"));
    window.savePictures("incident-crowded");

    suspect->fightRisk = 1;
    ASSERT_TRUE(window.runUntil([&] { return scene->fightOnGoing; }));
    window.step(2);
    EXPECT_GT(window.item("incident.flash").opacity(), 0);
    // The pointer rests at 10, 10, so this line is drawn by the fight itself and not by hovering.
    ASSERT_TRUE(window.runUntil([&] { return onSite.linkIsFight(); }));
    EXPECT_EQ(onSite.linkedElement(), keyOf(suspect->iconObject));
    window.savePictures("incident-fight");
}

TEST_F(IncidentWindowTest, AScenarioEventsWindowHidesIgnoreAndMarksNobodyInItsCrowd) {
    addSuspect("crowd", "")->text = "Protesters";
    incident->ignorable = false;
    incident->eventNeeds = {.police = true};
    open(incident);
    EXPECT_FALSE(window.isShown("incident.ignore"));

    addSuspect("looter", "");
    bringOnSite(addCrew("police", 2));
    window.settle();
    const auto& rows = onSite.elements()->rows();
    // Stops the test here on a wrong count, as the lines below index both rows.
    ASSERT_EQ(rows.size(), 2);
    const QVariantMap crowd = rows[0]["entry"].toMap();
    EXPECT_EQ(crowd["typeMark"].toString() + crowd["overlay"].toString(), "");
    EXPECT_EQ(rows[1]["entry"].toMap()["typeMark"], "Icons/PersonIcons/PersonIcon_Suspect");
    window.savePictures("incident-event");
}

}  // namespace
}  // namespace Tovrane::Testing

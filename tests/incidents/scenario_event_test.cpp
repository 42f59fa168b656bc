/*
 * Plays scripted event days: which event a duty gets, when its calls come in, what the event puts
 * on the map and how it is all settled. The fixture points the game at its own call folders and
 * relaunches it. A test then writes the call files, schedules one event through the game's log and
 * starts the duty, in that order. From there play() advances the clock in long frames, notes each
 * new call with its time and picks up if told to, while the waiting helpers repeat it until a
 * moment or a condition is reached.
 */
#include <gmock/gmock.h>

#include <set>

#include "campaign/duty_summary.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "engine/random.hpp"
#include "field/scene/fire_job.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/scenario_conversations.hpp"
#include "incidents/calls/talk_details_panel.hpp"
#include "incidents/events/scenario_event_behaviour.hpp"
#include "incidents/events/scenario_event_bigfire.hpp"
#include "incidents/events/scenario_event_concert.hpp"
#include "incidents/events/scenario_event_protest.hpp"
#include "incidents/reports_generator.hpp"
#include "support/call_folders.hpp"
#include "support/duty_test.hpp"

namespace Tovrane::Testing {
namespace {

using GridTown::crossing;
using testing::ElementsAre;

// Actions are separated by semicolons. The default ending gives the incident a place on the map
// and then hangs up.
constexpr const char* kLocateAndHangUp = "actionsetlocation;actionhangup";
constexpr const char* kSmallJob = R"(<tech id="job"/>)";

/// A call of two lines that plays by itself once it is answered.
void writeShortCall(const std::string& id, const std::string& scene = kSmallJob,
                    const std::string& actions = kLocateAndHangUp, const std::string& sceneProperties = "") {
    // The first line leads to the second by default, so no answer has to be chosen. The
    // placeholders are filled in the order of the text: actions, scene properties, scene, which
    // differs from the parameter order.
    writeCall(id, fmt::format(R"(<dialog><line id="1" operator="operator" texten="Yes?" default="2"/>
                                   <line id="2" operator="caller" texten="Help" actionOnEnd="{}"/></dialog>
                                 <aar/><scene elementProperties="{}">{}</scene>)",
                              actions, sceneProperties, scene));
}

// Writes a call file for the ids the events ask for. Most need only a small job; the others get
// the scene elements that tests or events look up by id, such as "bomb" or "megafire". The guard's
// call hangs up without setting a location, and det6support triggers the action of the same name
// first.
void writeEventCalls() {
    for (const char* id :
         {"287",          "288",        "289",          "290",          "291",          "wa_b1",
          "wa_b2",        "wa_b4",      "genbreath",    "mia4water",    "bos1incident", "bos2tjam",
          "bos3polbeat",  "genvandals", "bos4polfight", "bos5shoplift", "det4interupt", "det2trapped",
          "det5garage",   "det3burnt",  "mia1noise",    "mia2alarm",    "mia3snake",    "anch1iceman",
          "anch3nopower", "anch2truck", "genhomeless",  "gensearch"}) {
        writeShortCall(id);
    }
    for (const char* id : {"protest", "riot", "concert"}) writeShortCall(id, R"(<suspect id="crowd"/>)");
    writeShortCall("wa_b3", R"(<tech id="bomb"/><tech id="bombt"/><injured id="guard"/>)");
    writeShortCall("bos6nguard", "", "actionhangup");
    writeShortCall("det1fireworks", R"(<fire id="megafire"/>)");
    writeShortCall("det6support", "", "det6support;actionhangup");
}

class ScenarioEventTest : public DutyTest {
protected:
    // At normal speed a duty of 480 seconds takes 2400 such frames. Times noted by play() are
    // therefore accurate to about 0.2 seconds, which the tolerances of 0.5 allow for.
    static constexpr float kLongFrame = 0.2f;

    ScenarioEventTest() {
        // The folders must be set before the restart, because the options are taken up by the
        // relaunched game.
        useOwnCallFolders(options, home.path());
        restart();
    }

    void restart() {
        relaunch();
        openGameScene();
        calls.clear();
        times.clear();
    }
    // Five finished duties are the least an event needs. The log is replaced by a single entry, so
    // the duty started next belongs to the given day of this event.
    static void schedule(const std::string& id, int day, bool career = false) {
        LevelData::isCareer = career;
        game().globalStatistics.dutiesDone = 5;
        game().eventsLog = {{id, day}};
    }
    void startEvent(const std::string& id, int day, bool career = false) {
        writeEventCalls();
        schedule(id, day, career);
        startDuty();
    }
    // Throws std::bad_cast if the running event is of another class, and needs an event to be
    // running at all.
    template <class Kind>
    static Kind& event() {
        return dynamic_cast<Kind&>(*game().scenarioEvent);
    }
    // The duty's clock counts down from 480 seconds: with 420 left, 60 have passed.
    static float elapsed() { return 480 - duty().timeLeft; }

    // Text for failure messages only: the clock, each incident with the codes of its scene
    // elements, and each squad with its state.
    static std::string describeMap() {
        std::string text = fmt::format("clock {} at speed {}\n", duty().timeLeft, duty().timeSpeed);
        for (const auto& marker : duty().reportList) {
            const ReportInstance& report = *marker->reportInstance;
            text += fmt::format("{} at {}, {} with {} s left:", report.ofType->name, marker->position().x,
                                marker->position().y, report.timeLeftToReact);
            for (const auto& element : report.eventScene->getElements()) text += " " + element->getCode();
            text += '\n';
        }
        for (const auto& unit : duty().policeList) {
            text +=
                fmt::format("{} of {} at {}, {}: {}\n", unit->squad->service(), unit->squad->members.size(),
                            unit->position().x, unit->position().y, unit->behaviour.getStateName());
        }
        return text;
    }

    /// One frame, noting each call that comes in and picking up if `answering`.
    void play() {
        step(1, kLongFrame);
        const NewCallInd& phone = duty().newCallButton;
        // A ringing phone names its conversation itself. A call that was put through without
        // ringing is found through the displayed report, as long as its talk is running.
        const auto call = !phone.hidden                    ? phone.conversation
                          : duty().isRollingConversation() ? duty().DisplayedReport->conversation
                                                           : nullptr;
        // Compares the conversation objects and not their ids. A call is noted once while it rings
        // and is talked through, but a caller who tries again with a new conversation is noted
        // again, as with "wa_b1" twice in a row.
        if (call && call != lastCall_) {
            lastCall_ = call;
            calls.push_back(call->id);
            times.push_back(elapsed());
        }
        if (answering) duty().newCallButton.newCallAnswered();
    }
    [[nodiscard]] bool playUntil(const std::function<bool()>& condition) {
        // Stops after 20000 frames, so a condition that is never met fails and does not hang. The
        // condition is evaluated once more for the result, which matters if it has side effects.
        for (int frame = 0; frame < 20000 && !condition(); ++frame) play();
        return condition();
    }
    // The assertion ends only this helper when it fails; the calling test carries on with its next
    // line.
    void playTo(float seconds) {
        ASSERT_TRUE(playUntil([=] { return elapsed() >= seconds; }));
    }
    void playToTheEnd() {
        ASSERT_TRUE(playUntil([] { return DutySummary::instance->isShown(); }));
    }

    bool answering = true;
    std::vector<std::string> calls;
    std::vector<float> times;

private:
    // Owning the conversation keeps its address from being reused, so a later call cannot be
    // mistaken for this one.
    std::shared_ptr<Conversation> lastCall_;
};

TEST_F(ScenarioEventTest, AFreeGameHasEachEventOnceAndOnlyAfterFiveDuties) {
    game().globalStatistics.dutiesDone = 4;
    for (int i = 0; i < 100; ++i) ASSERT_FALSE(game().loadScenarioEvent());
    int rolled = 0;
    // The chance of 17 percent is rolled without regard to the number of duties: 1000 * 0.17 =
    // 170. What keeps events away above is the count of four duties.
    for (int i = 0; i < 1000; ++i) rolled += duty().getEventChance() ? 1 : 0;
    EXPECT_NEAR(rolled, 170, 40);

    game().globalStatistics.dutiesDone = 5;
    std::multiset<std::string> days;
    for (int i = 0; i < 300; ++i) {
        if (!game().loadScenarioEvent()) continue;
        days.insert(game().scenarioEventid);
        // Stands in for a duty played to its end, so that an event of several days moves on to its
        // next one. The blizzard, the concert and the riot therefore appear twice in the sorted
        // list, the others once.
        ++game().eventsLog.back().dutyNo;
    }
    EXPECT_THAT(days, ElementsAre("event_bigfire", "event_blizzard", "event_blizzard", "event_concert",
                                  "event_concert", "event_earthq", "event_riot", "event_riot", "event_wa"));
}

TEST_F(ScenarioEventTest, ACampaignEventWaitsForItsDayAndThenNeverReturns) {
    LevelData::isCareer = true;
    game().scenarioEventid = "event_bigfire";
    // Four duties in a row: the event is due on the second and absent on the others. Its day count
    // stops at 2 although two more duties are settled after it.
    for (const bool burns : {false, true, false, false}) {
        startDuty();
        EXPECT_EQ(game().scenarioEvent != nullptr, burns);
        settle();
    }
    EXPECT_EQ(game().eventsLog.at(0).dutyNo, 2);
}

TEST_F(ScenarioEventTest, ARefusedWarningDeploysNothingAndComesAgain) {
    schedule("event_blizzard", 0);
    // Four squads, so that the three units on the map at the end show that one was held back.
    for (const char* vehicle : {"ve_polbike", "ve_polcar", "ve_medvan", "ve_firetruck"}) addSquad(vehicle);
    duty().startDeployment();
    step(3);
    EXPECT_THAT(PopUpManager::instance->popUpText, testing::HasSubstr("blizzard"));
    PopUpManager::instance->press(PopUpManager::Button::Cancel);
    step(3);
    // Refusing leaves deployment altogether with no unit on the map, and the next attempt has to
    // get through afterwards.
    EXPECT_TRUE(!duty().deploymentMode && duty().policeList.empty());
    deploy();
    EXPECT_EQ(duty().policeList.size(), 3) << "the motorbike stays at home";
}

TEST_F(ScenarioEventTest, TheEarthquakeShiftsPopularitiesThenBringsFiveIncidentsThenItsCalls) {
    startEvent("event_earthq", 0);
    auto& types = duty().reportGenerator->reportTypes;
    // Keeps the random incidents away, so that the five counted below can only come from the
    // earthquake.
    duty().reportGenerator->timeToNextGeneration = 999;
    types["rep_trashfire"]->popularity = 3;
    ASSERT_TRUE(playUntil([this] { return wasLogged("EARTHQUAKE!"); }));
    const float quake = elapsed();
    // Accepts a start between 14.5 and 59.5 seconds. The following checks are relative to the
    // measured moment, because it varies.
    EXPECT_NEAR(quake, 37, 22.5);
    EXPECT_EQ(types["rep_trashfire"]->popularity, 10);
    EXPECT_EQ(types["rep_trapped"]->popularity, 40);
    playTo(quake + 7);
    // Nothing has happened 7 seconds after the shock, and all five incidents are there by 13
    // seconds.
    EXPECT_TRUE(duty().reportList.empty());
    playTo(quake + 13);
    EXPECT_EQ(duty().reportList.size(), 5);
    playToTheEnd();
    EXPECT_THAT(calls, ElementsAre("287", "288", "289", "290", "291"));
}

TEST_F(ScenarioEventTest, TheCampaignsEarthquakeFollowsTheSecondCall) {
    startEvent("event_sf", 2, true);
    auto& schedule = *game().scenarioConversations;
    step();
    EXPECT_EQ(schedule.timeToNextCall, 10);
    // Regular calls are stopped so that the test can pretend the second call has come, by setting
    // the index, counted from 0, to 1 at 50 seconds. The shock follows ten seconds later, at 60,
    // and pushes the next call back to 20 seconds.
    duty().stopScheduledCalls();
    playTo(50);
    schedule.lastCallIDx = 1;
    ASSERT_TRUE(playUntil([this] { return wasLogged("EARTHQUAKE!"); }));
    EXPECT_NEAR(elapsed(), 60, 0.5);
    EXPECT_EQ(schedule.timeToNextCall, 20);
    duty().reportGenerator->timeToNextGeneration = 100;
    playTo(65);
    // Five seconds have used up about ten on the generator's timer, 100 - 90, so random incidents
    // come about twice as fast after the shock.
    EXPECT_NEAR(duty().reportGenerator->timeToNextGeneration, 90, 1);
}

TEST_F(ScenarioEventTest, TheBomberInsistsAndAnAttendedBombDoesNotGoOff) {
    startEvent("event_wa", 0);
    // The first call, at 6 seconds, is left ringing until 25. By 30 the bomber has rung a second
    // time, which gives two entries for the same id.
    answering = false;
    playTo(25);
    answering = true;
    playTo(30);
    ASSERT_THAT(calls, ElementsAre("wa_b1", "wa_b1"));
    ASSERT_TRUE(playUntil([this] { return wasLogged("TERRORISTS EVENT ENDED"); }));
    ASSERT_THAT(calls, ElementsAre("wa_b1", "wa_b1", "wa_b2", "wa_b3", "wa_b4"));
    EXPECT_NEAR(times[0], 6, 0.5);
    // The next call is counted from the answer at 25 and not from the first ring: about 57
    // seconds. The later ones follow 60 seconds apart, and the event ends 90 seconds after the
    // last.
    EXPECT_NEAR(times[2], 25 + 2 + 30, 2);
    EXPECT_NEAR(times[3] - times[2], 60, 0.5);
    EXPECT_NEAR(times[4] - times[3], 60, 0.5);
    EXPECT_NEAR(elapsed() - times[4], 90, 0.5);
    EXPECT_FALSE(wasLogged("BOMB EFFECT!"));
}

TEST_F(ScenarioEventTest, AnUnansweredBombGoesOffInTownAndIsStillWorthResolving) {
    startEvent("event_wa", 0);
    // The first calls are still taken; from here on none is, so the call that brings the bomb
    // stays unanswered.
    playTo(60);
    answering = false;
    ASSERT_TRUE(playUntil([this] { return wasLogged("BOMB EFFECT!"); }));
    // The bomb's incident is the newest marker on the map. Its bomb is spent, but the opinion of
    // 15 remains to be won, and no conversation is left hanging on it.
    const auto marker = duty().reportList.back();
    const ReportInstance& bomb = *marker->reportInstance;
    EXPECT_FALSE(bomb.eventScene->getElement("bomb")->isActive);
    EXPECT_LT(distance(marker->position(), crossing(16, 16)), 150);
    EXPECT_EQ(bomb.finalOpinion, 15);
    EXPECT_FALSE(bomb.isRollingConversation());
}

TEST_F(ScenarioEventTest, TheEvesLastCallIsPutThroughJustBeforeTheEnd) {
    startEvent("event_riot", 0, true);
    playToTheEnd();
    ASSERT_THAT(calls, ElementsAre("genbreath", "mia4water", "bos1incident"));
    // The last call comes only five seconds before the end of the 480, late enough to collide with
    // the settlement if it had to wait for an answer.
    EXPECT_NEAR(times[2], 475, 0.7);
}

TEST_F(ScenarioEventTest, ThreeMarchesWalkAndGoHomeWithoutAnOpinion) {
    startEvent("event_riot", 0);
    // A reference to the event's own list, which grows while the duty runs: one march by 79
    // seconds, three by 161.
    const auto& marches = event<ScenarioEventProtest>().protestRaports;
    playTo(79);
    ASSERT_EQ(marches.size(), 1);
    EXPECT_NEAR(distance(marches[0]->marker()->position(), crossing(16, 16)), 4, 2);
    playTo(161);
    // Copied, so that the marches can still be checked after the event has finished with its list.
    const std::vector all = marches;
    EXPECT_EQ(all.size(), 3);
    playToTheEnd();
    for (const auto& march : all) {
        // A march that goes home is not booked, neither as a success nor as a failure.
        EXPECT_THAT(game().statistics.removedReports, testing::Not(testing::Contains(march)));
    }
    EXPECT_GT(game().statistics.unresolvedReports, 5) << "unwatched marches breed incidents";
}

TEST_F(ScenarioEventTest, TheRiotDayIsWonOnlyIfThePoliceMakeWayForTheArmy) {
    for (const bool policeStay : {false, true}) {
        restart();
        startEvent("event_riot", 2, true);
        playTo(1);
        const auto riot = event<ScenarioEventProtest>().protestRaports.at(0);
        // The one difference between the rounds: a squad sent to the riot is still on site at 460
        // seconds, just before the army arrives.
        if (policeStay) duty().policeList[0]->GoToReport(*riot->marker());
        playTo(460);
        ASSERT_EQ(riot->eventScene->squadsOnSite.size(), policeStay ? 1 : 0) << describeMap();
        playTo(470);
        // The three squads of the player plus the six the order brings.
        EXPECT_EQ(duty().policeList.size(), 3 + 6);
        // Kept now, because the report leaves the display and the map by the end, and its opinion
        // is checked after that.
        const auto order = duty().DisplayedReport;
        playToTheEnd();
        EXPECT_THAT(calls, ElementsAre("bos4polfight", "bos5shoplift", "bos6nguard"));
        EXPECT_THAT(game().statistics.removedReports, testing::Contains(order));
        // With the way clear the order brings 50. With police still on site it fails and costs
        // twice the effect of its type.
        EXPECT_EQ(order->finalOpinion, policeStay ? -2 * order->ofType->opinionEffect : 50);
    }
}

TEST_F(ScenarioEventTest, HangingUpOnTheNationalGuardFailsTheQueueAndEndsTheDuty) {
    startEvent("event_riot", 2, true);
    const auto& riots = event<ScenarioEventProtest>().protestRaports;
    // play() notes a call and answers it in the same frame, so the guard's report is already on
    // display when the wait ends.
    ASSERT_TRUE(playUntil([this] { return !calls.empty() && calls.back() == "bos6nguard"; }));
    const auto unopened = riots.at(0);
    const auto order = duty().DisplayedReport;
    order->talkPanel()->ignoreConversation();
    playToTheEnd();
    // Both counts must be exactly one: the order is failed by hanging up and the riot along with
    // it, and the settlement at the end must not book them again.
    EXPECT_EQ(std::ranges::count(game().statistics.removedReports, order), 1);
    EXPECT_EQ(std::ranges::count(game().statistics.removedReports, unopened), 1);
    EXPECT_LT(unopened->finalOpinion, 0);
}

TEST_F(ScenarioEventTest, TheBigFireBurnsEvenUnansweredAndTheChiefSendsFourTrucks) {
    startEvent("event_bigfire", 0);
    answering = false;
    // A reference to the event's pointer, which is null until the event creates the fire. The
    // condition below therefore checks it before asking for the marker.
    const auto& fire = event<ScenarioEventBigfire>().fireRepInstance;
    ASSERT_TRUE(playUntil([&] { return fire && fire->marker(); }));
    const float lit = elapsed();
    EXPECT_THAT(calls, ElementsAre("det1fireworks", "det1fireworks"));
    EXPECT_FALSE(fire->ignorable);
    EXPECT_GT(fire->finalOpinion, 0);
    const auto blaze = fire->eventScene->getFirejobs().at(0);
    // The fire grows by 40 at first and by only 10 once four minutes have passed, which the check
    // at 241 seconds looks for just after the change.
    EXPECT_EQ(blaze->workChange, 40);
    playTo(lit + 241);
    EXPECT_EQ(blaze->workChange, 10);
    playTo(lit + 310);
    EXPECT_EQ(calls.back(), "det6support");
    // The call for support is not answered either, yet the four trucks arrive, and the last of
    // them is already on its way to the fire.
    ASSERT_EQ(duty().policeList.size(), 3 + 4);
    EXPECT_EQ(duty().policeList.back()->behaviour.targetReport.get(), fire->marker().get());
}

TEST_F(ScenarioEventTest, AFireCallThatTimesOutStillStartsTheFireAndPuttingItOutSparesTheChief) {
    startEvent("event_bigfire", 0);
    ASSERT_TRUE(playUntil([] { return duty().isRollingConversation(); }));
    const auto fire = duty().DisplayedReport;
    fire->talkPanel()->ignoreConversation();
    // Hanging up alone would leave another outcome behind. Setting it by hand gives the event a
    // call that ended by timeout.
    fire->wayResolved = ResolveType::TIMEOUT;
    ASSERT_TRUE(playUntil([&] { return fire->marker() != nullptr; }));
    const auto blaze = fire->eventScene->getFirejobs().at(0);
    // One unit of work and no growth, so that a single squad can put the fire out before the chief
    // would call.
    blaze->work = 1;
    blaze->workChange = 0;
    duty().policeList[2]->GoToReport(*fire->marker());
    playToTheEnd();
    EXPECT_EQ(fire->wayResolved, ResolveType::RESOLVED);
    EXPECT_THAT(calls, testing::Not(testing::Contains("det6support")));
}

TEST_F(ScenarioEventTest, TheConcertStandsInTheParkFromDeploymentToTheEndAlsoOnAnotherMiami) {
    Preferences::cityID = "campaign_miami";
    startEvent("event_concert", 0, true);
    const auto concert = event<ScenarioEventConcert>().concertReport;
    EXPECT_LT(distance(concert->marker()->position(), crossing(16, 16)), 0.01f);
    // The concert lasts as long as the duty, so its row shows no countdown.
    EXPECT_FALSE(duty().incidentRows.at(0).showsTime);
    playTo(479);
    EXPECT_TRUE(concert->marker());
    playToTheEnd();
    ASSERT_THAT(calls, ElementsAre("mia1noise", "genvandals", "mia2alarm"));
    EXPECT_NEAR(times[0], 20, 0.5);
    // It is taken off the map at the end without being booked.
    EXPECT_THAT(game().statistics.removedReports, testing::Not(testing::Contains(concert)));
}

TEST_F(ScenarioEventTest, SquadsOnSiteLowerTheChanceOfSideIncidents) {
    struct Case {
        const char* event;
        const char* host;
        std::vector<std::string> vehicles;
        float chance;
    };
    // Each row gives the event, the host incident, the squads on site and the chance of a side
    // incident. The right mix counts, not the number: at a protest a police car with an ambulance
    // gives 0.05, but two ambulances 0.9, more than the 0.5 for one alone.
    const std::vector<Case> cases{
        {"event_riot", "protest", {"ve_polcar", "ve_medvan"}, 0.05f},
        {"event_riot", "protest", {"ve_medvan"}, 0.5f},
        {"event_riot", "protest", {"ve_medvan", "ve_medvan"}, 0.9f},
        {"event_riot", "riot", {"ve_polcar", "ve_medvan"}, 0.5f},
        {"event_riot", "riot", {"ve_polcar", "ve_polcar"}, 0.05f},
        {"event_concert", "", {"ve_polcar", "ve_medvan", "ve_medvan"}, 0.3f},
        {"event_concert", "", {"ve_polcar", "ve_medvan", "ve_firetruck"}, 0.05f},
        {"event_bigfire", "the big fire", {"ve_firetruck"}, 0.6f},
        {"event_bigfire", "fire", {"ve_firetruck"}, 0.05f},
        {"event_bigfire", "fire", {"ve_polcar"}, 0.9f},
        {"event_bigfire", "", {}, 0},
    };
    for (const Case& each : cases) {
        const auto scripted = ScenarioEvent::getEventByID(each.event);
        const auto host = std::make_shared<ReportInstance>(std::make_shared<ReportType>());
        // The big fire event distinguishes hosts by kind, the others by id. In the row "the big
        // fire" the host is the event's own fire; in the other rows the event gets a separate
        // report of the same type, so the host counts as a side fire.
        if (auto* bigFire = dynamic_cast<ScenarioEventBigfire*>(scripted.get())) {
            host->ofType->type = each.host;
            bigFire->fireRepInstance =
                host->isKind("the big fire") ? host : std::make_shared<ReportInstance>(host->ofType);
        } else {
            host->ofType->id = each.host;
        }
        ScenarioEvent::Squads squads;
        for (const std::string& vehicle : each.vehicles) squads.push_back(addSquad(vehicle));
        EXPECT_EQ(scripted->spawnChance(*host, squads), each.chance) << each.event << ' ' << each.host;
    }
}

TEST_F(ScenarioEventTest, TheFirstSquadStuckInSnowPausesTheGameOnceAndHasToDigItselfOut) {
    Preferences::showStuckInSnowPopUp = true;
    for (const char* vehicle : {"ve_polcar", "ve_medvan", "ve_firetruck"}) addSquad(vehicle);
    schedule("event_blizzard", 0);
    startDuty();
    duty().reportGenerator->timeToNextGeneration = 999;
    // Sends each unit across to the far side, towards the row it is farther from, so that all are
    // still driving when the snow begins to stop them.
    for (const auto& unit : duty().policeList)
        unit->GoToPoint(crossing(32, unit->position().y < 100 ? 32 : 0));
    ASSERT_TRUE(playUntil([] { return PopUpManager::instance->alertPanel; }));
    EXPECT_NEAR(elapsed(), 30, 2);
    EXPECT_EQ(duty().timeSpeed, 0);
    // The blizzard also changes what comes in: collapses gain popularity and cats lose theirs
    // entirely.
    EXPECT_EQ(duty().reportGenerator->reportTypes["rep_collapse"]->popularity, 10);
    EXPECT_EQ(duty().reportGenerator->reportTypes["rep_cat"]->popularity, 0);
    const auto stuck = duty().DisplayedReport;
    EXPECT_FALSE(stuck->ignorable);
    // The stuck squad is already on site at its own incident, which cannot be ignored and is
    // resolved by that squad alone.
    EXPECT_EQ(stuck->eventScene->squadsOnSite.size(), 1);

    PopUpManager::instance->press(PopUpManager::Button::Confirm);
    EXPECT_EQ(duty().timeSpeed, 1);
    // Confirming turns the notice off for good, so a second stuck squad does not stop the game
    // again.
    EXPECT_FALSE(Preferences::showStuckInSnowPopUp);
    EXPECT_TRUE(playUntil([&] { return stuck->wayResolved == ResolveType::RESOLVED; }));
}

TEST_F(ScenarioEventTest, TheSnowNoticeWaitsForTheQuitDialog) {
    Preferences::showStuckInSnowPopUp = true;
    for (const char* vehicle : {"ve_polcar", "ve_medvan", "ve_firetruck"}) addSquad(vehicle);
    schedule("event_blizzard", 0);
    startDuty();
    for (const auto& unit : duty().policeList)
        unit->GoToPoint(crossing(32, unit->position().y < 100 ? 32 : 0));
    // Waits for the clock to stop and not for the notice, which appears a little later. The quit
    // dialog opened in that gap gets there first.
    ASSERT_TRUE(playUntil([] { return duty().timeSpeed == 0; }));
    duty().QuitDuty();
    // Three hundred frames with the dialog open. The notice must still be waiting afterwards and
    // show up within a second of the dialog being cancelled; confirming it gives the clock back.
    step(300);
    PopUpManager& box = *PopUpManager::instance;
    box.press(PopUpManager::Button::Cancel);
    ASSERT_TRUE(runUntil([&] { return box.alertPanel; }, 1));
    box.press(PopUpManager::Button::Confirm);
    EXPECT_FALSE(duty().gamePaused);
    EXPECT_EQ(duty().timeSpeed, 1);
}

TEST_F(ScenarioEventTest, ADailyRoutinesBlizzardIsFilledUpWithRegularCalls) {
    writeEventCalls();
    LevelData::careerMode = CareerModes::DAILYROUTINE;
    schedule("event_blizzard", 1, true);
    auto& regular = *game().scenarioConversations;
    for (int i = 0; i < 7; ++i) regular.conversations.push_back(regular.loadConversationByID("287"));
    deploy();
    // One call per 60 seconds of a duty of 480, so eight in all. The regular calls pushed above
    // are the stock that fills the blizzard's own list up.
    EXPECT_EQ(game().scenarioEvent->dutyConversations.size(), 480 / 60);
}

TEST_F(ScenarioEventTest, ACallKeepsTheClockThroughTheQuitDialogAndGivesItBackIfItsIncidentGoes) {
    // The second line puts the incident on the map while the call goes on, with two possible
    // replies still to come. Only so can the incident vanish in the middle of the talk.
    writeCall("long", R"(<dialog><line id="1" operator="operator" texten="Yes?" default="2"/>
        <line id="2" operator="caller" texten="Here" actionOnEnd="actionsetlocation" default="3" option2="4"/>
        <line id="3" operator="operator" texten="Why?"/><line id="4" operator="operator" texten="Who?"/>
        </dialog><aar/><scene/>)");
    startEmptyDuty();
    duty().chooseTimeSpeed(GameSpeed::kFast);
    duty().startCall("long");
    ASSERT_TRUE(playUntil([] { return !duty().reportList.empty(); }));
    duty().QuitDuty();
    PopUpManager::instance->press(PopUpManager::Button::Cancel);
    // The call slows the clock and locks the buttons. Closing the quit dialog has to return to
    // that slow speed, not to the fast one chosen before the call.
    EXPECT_EQ(duty().timeSpeed, GameSpeed::kSlow);
    EXPECT_TRUE(duty().speedButtonsLocked);

    // Lets the incident run out at once. With it the call is over, and the speed from before the
    // call comes back.
    duty().DisplayedReport->timeLeftToReact = 0;
    step();
    EXPECT_EQ(duty().timeSpeed, GameSpeed::kFast);
    EXPECT_FALSE(duty().speedButtonsLocked);
}

TEST_F(ScenarioEventTest, NothingOfAnEventOutlivesItsDuty) {
    startEvent("event_riot", 2, true);
    playTo(20);
    settle();
    // Gives anything the event might have left running five seconds to show itself after the
    // settlement.
    runFor(5);
    EXPECT_TRUE(duty().newCallButton.hidden && !duty().DisplayedReport && duty().reportList.empty());
    EXPECT_TRUE(ScenarioEventBehaviour::instance->effects.empty());
    EXPECT_EQ(game().globalStatistics.dutiesDone, 6);
}

TEST_F(ScenarioEventTest, TwoPhonedInSearchesNeverDropEachOthersHalves) {
    // The property "toSearch" marks the child for the hidden half, while the car stays with the
    // caller's report. Both searches come from the same file, so their elements have the same ids.
    writeShortCall("lost", R"(<tech id="car"/><injured id="child" elementProperties="toSearch"/>)",
                   kLocateAndHangUp, "searchArea=3;searchWork=50");
    startEmptyDuty();
    std::vector<std::shared_ptr<ReportInstance>> callers;
    for (int i = 0; i < 2; ++i) {
        duty().startCall("lost");
        playTo(elapsed() + 5);
        callers.push_back(duty().DisplayedReport);
    }
    const auto hidden = callers[1]->searchPartner.lock();
    // The moved child must point to its new scene and be gone from the caller's, or the two halves
    // would share one element.
    EXPECT_EQ(hidden->eventScene->getElement("child")->scene, hidden->eventScene.get());
    EXPECT_FALSE(callers[1]->eventScene->getElement("child"));
    hidden->ReactionIgnore();
    // Ignoring the hidden half books the caller's report. This is the reverse of a search drawn
    // from the type table, where the hidden incident is booked.
    EXPECT_EQ(game().statistics.removedReports, std::vector{callers[1]});
    EXPECT_TRUE(callers[0]->marker() && callers[0]->searchPartner.lock()->marker());
}

TEST_F(ScenarioEventTest, EveryDayOfEveryEventEndsInOneSettlementWhateverThePlayerDoes) {
    enum class Player { WithoutCalls, Idle, Erratic };
    // The fixed seed makes the erratic player's choices repeatable from run to run.
    Engine::Random whim(3);
    const auto meddle = [&] {
        // Acts in about a tenth of the frames, and only while the duty runs and something is
        // listed, since a random entry is picked from the rows next.
        if (!duty().dutyMode || duty().timeLeft <= 0 || duty().incidentRows.empty() || whim.value() > 0.1f)
            return;
        const Ref<ReportBase> marker = whim.pick(duty().incidentRows).related;
        const auto report = marker->reportInstance;
        const Ref<PoliceBase> unit = whim.pick(duty().policeList);
        const int deed = whim.between(0, 5);
        if (deed == 0) duty().newReportGet();
        // Respects what a player could do: reports that cannot be ignored, or whose call is still
        // running, are left alone.
        if (deed == 1 && report->ignorable && !report->isRollingConversation()) report->ReactionIgnore();
        if (deed > 1 && unit->interactable) unit->GoToReport(*marker);
    };
    // The order matters: call files stay in the folder once written, so the round without calls
    // has to come first.
    for (const Player player : {Player::WithoutCalls, Player::Idle, Player::Erratic}) {
        if (player != Player::WithoutCalls) writeEventCalls();
        for (const bool career : {false, true}) {
            LevelData::isCareer = career;
            for (const std::string& id : game().getPossibleEvents()) {
                const auto scripted = ScenarioEvent::getEventByID(id);
                for (const int day : scripted->duties) {
                    SCOPED_TRACE(fmt::format("{} day {} career {} player {}", id, day, career,
                                             static_cast<int>(player)));
                    restart();
                    Preferences::showStuckInSnowPopUp = false;
                    game().reportsNullPopulatities = false;
                    addBuildings();
                    schedule(id, day, career);
                    startDuty();
                    duty().chooseTimeSpeed(GameSpeed::kFastest);
                    answering = player == Player::Erratic;
                    // The player acts inside the condition, so there is a chance to meddle after
                    // every frame until the summary is shown.
                    ASSERT_TRUE(playUntil([&] {
                        if (answering) meddle();
                        return DutySummary::instance->isShown();
                    })) << describeMap();
                    // One more second after the summary, in which a second settlement would raise
                    // the count of duties to 7. Starting from 5, exactly one gives 6, and the
                    // event's day moves on by one.
                    runFor(1);
                    EXPECT_EQ(game().globalStatistics.dutiesDone, 6);
                    EXPECT_EQ(game().eventsLog.at(0).dutyNo, day + 1);
                }
            }
        }
    }
}

}  // namespace
}  // namespace Tovrane::Testing

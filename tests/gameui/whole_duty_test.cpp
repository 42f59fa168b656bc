/*
 * Plays whole duties through the window on each device: a squad is bought and staffed, sent to an
 * incident, and looked for again after a restart. The fixture owns the window and opens the game
 * in its constructor, so a test body starts on a running program. Helpers act through clicks and
 * drags where they can, and reach into the game's singletons only to set up what a player could
 * not force. Window names count from 1 and the game's lists from 0, so squad.3, mapUnit3 and
 * policeList.at(2) belong together.
 */
#include "citymap/view/camera_work.hpp"
#include "citymap/view/city_imput.hpp"
#include "core/services/game_orientation.hpp"
#include "field/units/police_base.hpp"
#include "gameui/management_fixture.hpp"
#include "gameui/management_gestures.hpp"
#include "incidents/report_instance.hpp"
#include "incidents/reports_generator.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane::Testing {
namespace {

class WholeDuty : public ManagementFixture, public testing::WithParamInterface<Device> {
protected:
    WholeDuty() { startProgram(); }

    void startProgram() {
        window.emplace(GetParam().size);
        window->pointer = GetParam().pointer;
        openGame();
        window->settle();
    }

    // The old window must be gone before relaunch() runs; emplace() alone would destroy it only
    // afterwards.
    void restartProgram() {
        window.reset();
        relaunch();
        startProgram();
    }

    static GameManager& duty() { return *GameManager::instance; }

    // Needs exactly two squads beforehand, since the new one is addressed as squad.3, and someone
    // to recruit, since shop.0 is dragged.
    void formPatrol() {
        window->click("management.newSquad");
        openStock(*window, Stock::Panel::Vehicles);
        window->click("shop.ve_polcar/action");
        window->drag("stock.ve_polcar/tag", "squad.3/vehicle");
        openStock(*window, Stock::Panel::Staff);
        window->drag("shop.0", "management.stock");
        window->click("popUp.ok");
        window->drag("stock.0", "squad.3/seat.1");
    }

    /// A few blocks from the unit, where no panel covers either of them.
    void reportPartyNear(PoliceBase& unit) {
        const auto party =
            std::make_shared<ReportInstance>(duty().reportGenerator->reportTypes["rep_loud_party"]);
        // Offset along x only, so that unit and incident are both in view once the camera follows
        // the unit.
        const Vec2 place = unit.position() + Vec2{19, 0};
        party->setPlace(place);
        party->createReportBase(place, false);
        CameraWork::instance->follow(&unit, false);
        window->runFor(3);
    }

    void runAtTopSpeed() {
        // Upright, the speed buttons have to be opened first.
        if (!GameOrientation::isLandscape()) window->click("duty.speedPanel");
        window->click("duty.speed.4");
    }

    std::optional<TestWindow> window;
};

TEST_P(WholeDuty, ANewSquadResolvesAnIncidentAndAllIsThereAfterARestart) {
    startFromNothing(100'000);
    game().recruitablePoliceman.push_back(std::make_shared<Policeman>());
    game().reportsNullPopulatities = true;
    for (const char* vehicle : {"ve_medvan", "ve_firetruck"}) {
        LevelDataGenerator::generateRandomSquad(game(), vehicle, 2);
    }
    // The squads were added directly to the game, so the screen is filled again before it is used.
    screen().fillScreen();
    window->click("management.answerCalls");
    formPatrol();
    const int cashBeforeDuty = game().cash;
    EXPECT_LT(cashBeforeDuty, 100'000);

    window->click("management.deploy");
    ASSERT_TRUE(
        window->runUntil([&] { return window->isShown("duty.start") && !window->isShown("loader"); }));
    window->click("duty.start");
    reportPartyNear(*duty().policeList.at(2));
    window->drag("mapUnit3", "mapIncident");
    window->savePicture("whole-duty-sent");
    runAtTopSpeed();
    ASSERT_TRUE(window->runUntil([] { return duty().reportList.empty(); }));
    const float reputation = game().statistics.reputation;
    EXPECT_GT(reputation, 0);

    // Cuts the duty short instead of playing out its remaining time.
    duty().timeLeft = 1;
    ASSERT_TRUE(window->runUntil([&] { return window->isShown("summary") && !window->isShown("loader"); }));
    if (!GameOrientation::isLandscape()) window->click("summaryTabs.1");
    EXPECT_TRUE(
        window->showsText(toQt(duty().reportGenerator->reportTypes["rep_loud_party"]->name).toUpper()));
    window->click("summaryContinue");
    const std::string cash = window->text("management.cash");
    const std::string officer = game().squads.at(2)->members.at(0)->getName();
    // Cash that the duty has changed shows that the restart brings back the later state, not the
    // one before deployment.
    EXPECT_NE(game().cash, cashBeforeDuty);

    restartProgram();
    EXPECT_EQ(window->text("management.cash"), cash);
    EXPECT_TRUE(window->isShown("squad.3") && window->showsText(toQt(officer)));
    // Two generated squads and one formed make three; a fourth would mean that loading duplicated
    // one.
    EXPECT_FALSE(window->isShown("squad.4"));
    EXPECT_EQ(game().globalStatistics.reputation, reputation);
}

// The keyboard's focus, moved on the management screen, stays behind with it: on the duty the keys are the
// game's, and clicks on the map are not refused for a panel's control.
TEST_P(WholeDuty, TheFocusMovedBetweenDutiesStaysBehind) {
    window->pressKey(Qt::Key_Tab);
    window->click("management.deploy");
    ASSERT_TRUE(
        window->runUntil([&] { return window->isShown("duty.start") && !window->isShown("loader"); }));
    window->click("duty.start");
    EXPECT_FALSE(CityImput::instance->interfaceSelected);
    window->pressKey(Qt::Key_Space);
    // Space has reached the game if the labels are now hidden; a control still holding the focus
    // would have kept the key.
    EXPECT_FALSE(duty().allDisplayed);
}

INSTANTIATE_TEST_SUITE_P(, WholeDuty, testing::ValuesIn(kDevices),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Tovrane::Testing

/*
 * Checks what taps, drags and clicks do to units, buildings, route lines and the camera. The
 * gestures are called directly on the input objects, with step or runFor between them wherever a
 * route has to be found or the time between two clicks counts. Many results depend on shared
 * state, namely the selected unit, the duty and deployment modes and the flags of CityImput, so
 * tests switch these in a set order and check after each change.
 */
#include "citymap/city_data.hpp"
#include "citymap/road_script.hpp"
#include "citymap/view/camera_work.hpp"
#include "citymap/view/city_imput.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "field/unit_fixture.hpp"

namespace Tovrane::Testing {
namespace {

using GridTown::crossing;
using UnitInput = UnitTest;

TEST_F(UnitInput, ADragPreviewsTheRouteWithoutDisturbingTheTripAndSendsOnRelease) {
    const auto truck = addUnit("ve_firetruck", crossing(4, 4));
    const auto incident = addIncident(endlessJob(), crossing(4, 9));
    truck->GoToPoint(crossing(20, 4));
    truck->input.PanStart(crossing(4, 8));
    // The preview's route is not there at once; the steps give the search time to finish.
    step(3);
    const Ref<RoadScript> preview = truck->input.previewLine();
    ASSERT_TRUE(preview);
    EXPECT_LT(distance(preview->points().back(), crossing(4, 8)), 0.1f);
    EXPECT_EQ(incident->marker()->pinTag.depth, VisualUtils::kFrontDepth);

    truck->input.Panned(crossing(4, 9));
    runFor(1);
    EXPECT_LT(distance(preview->points().back(), crossing(4, 9)), 0.1f);
    // The truck has moved on along its earlier trip, so the drag has not interrupted it.
    EXPECT_GT(truck->position().x, crossing(4, 4).x + 0.1f);

    // The release names the target and must come before PanComplete, which ends the gesture,
    // removes the preview and puts the pin back to its normal depth.
    truck->input.Released(*incident->marker());
    truck->input.PanComplete();
    runFor(1);
    EXPECT_FALSE(preview);
    EXPECT_FALSE(truck->input.previewLine());
    EXPECT_EQ(incident->marker()->pinTag.depth, 0);
    EXPECT_EQ(truck->behaviour.targetReport, incident->marker());
}

// The end marker stays beside a unit on the roads, which may have to drive away from the finger first, and
// marks the finger for one that flies straight there.
TEST_F(UnitInput, ThePreviewsEndMarkerIsBesideARoadUnitAndUnderTheFingerForAFlyingOne) {
    const Vec2 finger = crossing(10, 4);
    // Each case gives the vehicle, the place of the end marker and the line's other end. The
    // line's first point carries the marker, so the flying unit's line runs from the finger back
    // to the unit.
    const std::tuple<const char*, Vec2, Vec2> cases[]{{"ve_firetruck", crossing(4, 4), finger},
                                                      {"ve_fireheli", finger, crossing(4, 4)}};
    for (const auto& [vehicle, marked, other] : cases) {
        const auto unit = addUnit(vehicle, crossing(4, 4));
        unit->input.PanStart(finger);
        step(3);
        const Ref<RoadScript> preview = unit->input.previewLine();
        ASSERT_TRUE(preview) << vehicle;
        ASSERT_GE(preview->size(), 2) << vehicle;
        EXPECT_LT(distance(preview->points().front(), marked), 0.1f) << vehicle;
        EXPECT_LT(distance(preview->points().back(), other), 0.1f) << vehicle;
        EXPECT_EQ(preview->lineEnding, preview->points().front()) << vehicle;
        unit->input.PanComplete();
    }
}

TEST_F(UnitInput, ASupportUnitRefusesEveryGesture) {
    const auto own = addUnit("ve_firetruck", crossing(4, 4));
    const auto support = duty().CreatePoliceBase(addSquad("ve_firetruck"), false, false);
    // Selecting an own unit first makes a selection of the support unit visible as a change.
    own->input.Tapped();
    support->input.Tapped();
    support->input.PanStart(crossing(9, 9));
    support->input.Released(crossing(9, 9));
    EXPECT_EQ(duty().SelectedPoliceTeam, own);
    EXPECT_EQ(stateOf(own), "PATROL");
    EXPECT_EQ(stateOf(support), "PATROL");
}

TEST_F(UnitInput, WhileAPanelsControlIsSelectedATapOrADragOnAUnitDoesNotBeginButThePanelsCanSelect) {
    const auto truck = addUnit("ve_firetruck", crossing(4, 4));
    CityImput::instance->interfaceSelected = true;
    truck->input.Tapped();
    truck->input.PanStart(crossing(4, 9));
    step(3);
    EXPECT_FALSE(duty().SelectedPoliceTeam);
    EXPECT_FALSE(truck->input.previewLine());
    // select() is the way in for the panels and does not look at the flag that has just stopped
    // the tap and the drag.
    truck->input.select();
    EXPECT_EQ(duty().SelectedPoliceTeam, truck);

    truck->input.PanComplete();
    CityImput::instance->interfaceSelected = false;
    // The selection is cleared so that the last check can only be met by the new tap.
    duty().gameEvents.RaiseOnPoliceSelect(nullptr);
    truck->input.Tapped();
    EXPECT_EQ(duty().SelectedPoliceTeam, truck);
}

TEST_F(UnitInput, TwoQuickSelectionsMakeTheCameraFollowUnlessAPopupIsUp) {
    const auto truck = addUnit("ve_firetruck", crossing(4, 4));
    truck->input.Tapped();
    // More than the time allowed between two quick selections, so the second tap counts as a first
    // one again.
    runFor(0.6f);
    truck->input.Tapped();
    EXPECT_FALSE(CameraWork::instance->gotoTarget);
    PopUpManager::instance->displayPopUp("Wait");
    // No time passes between the remaining taps, so nothing but the popup can hold the camera back
    // here.
    truck->input.Tapped();
    EXPECT_FALSE(CameraWork::instance->gotoTarget);
    PopUpManager::instance->hidePopUp();
    truck->input.Tapped();
    EXPECT_TRUE(CameraWork::instance->gotoTarget);
}

TEST_F(UnitInput, AKeptRouteLineShowsOnlyWithTheSelectionAndOneReplacedGoesBack) {
    const auto truck = addUnit("ve_firetruck", crossing(4, 4));
    const auto car = addUnit("ve_polcar", crossing(6, 4));
    const Ref<RoadScript> first = CityData::instance->GetNewPathLine(2);
    truck->visual.setPathObject(first);

    truck->input.Tapped();
    EXPECT_TRUE(first->isActiveSelf());
    car->input.Tapped();
    EXPECT_FALSE(first->isActiveSelf());

    const Ref<RoadScript> second = CityData::instance->GetNewPathLine(2);
    truck->visual.setPathObject(second);
    // The replaced line goes away as the game advances, after which the old reference tests as
    // empty while the unit holds the new line.
    step(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(truck->visual.pathObject, second);
}

TEST_F(UnitInput, ADoubleClickOnABuildingSendsTheUnitAndDuringDeploymentMakesItHome) {
    const auto truck = addUnit("ve_firetruck", crossing(4, 4));
    const Vec2 oldHome = truck->squad->assignedToPlace;
    const auto station = addBuilding("fire", crossing(6, 10));
    truck->input.Tapped();
    station->input.pressed();
    // A gap of 0.6 seconds is too long for a double click, while the 0.4 that follows is short
    // enough. The late click thus counts as the first of the next pair.
    runFor(0.6f);
    station->input.pressed();
    EXPECT_EQ(stateOf(truck), "PATROL");
    runFor(0.4f);
    station->input.pressed();
    EXPECT_EQ(stateOf(truck), "ONWAY");
    // During a duty the double click just sends the truck and leaves its home as it was.
    EXPECT_EQ(truck->squad->assignedToPlace, oldHome);

    duty().dutyMode = false;
    duty().deploymentMode = true;
    // One press is enough here, because no time has passed since the previous one. The building
    // becomes the truck's home, which is where setDefaultLocation then puts it.
    station->input.pressed();
    truck->setDefaultLocation();
    EXPECT_LT(distance(truck->position(), station->position()), 0.1f);
}

TEST_F(UnitInput, ATapOnABuildingSendsTheUnitOnlyDuringADutyAndNotThroughTheInterface) {
    const auto truck = addUnit("ve_firetruck", crossing(4, 4));
    const auto station = addBuilding("fire", crossing(6, 10));
    station->input.Tapped();
    EXPECT_TRUE(wasLogged("OBJECT TAPPED:")) << "with no unit selected only the log hears of it";

    truck->input.Tapped();
    // With the pointer over the interface, the tap belongs to a panel and must not reach the
    // building behind it.
    CityImput::instance->pointerOverInterface = true;
    station->input.Tapped();
    EXPECT_EQ(stateOf(truck), "PATROL");

    CityImput::instance->pointerOverInterface = false;
    duty().dutyMode = false;
    station->input.Tapped();
    EXPECT_EQ(stateOf(truck), "PATROL");
    // Outside a duty the tap is still logged, but the selected truck gets no order.
    EXPECT_TRUE(wasLogged("object base:"));

    duty().dutyMode = true;
    station->input.Tapped();
    EXPECT_EQ(stateOf(truck), "ONWAY");
    EXPECT_TRUE(truck->behaviour.isHeadingFor(*station));
}

TEST_F(UnitInput, ABubbleStaysForRealSecondsAndOnlyIfTextsAreOn) {
    const auto truck = addUnit("ve_firetruck", crossing(4, 4));
    // At the fastest game speed a bubble timed in game seconds would be gone far too early. The
    // checks at 2.8 and 3.2 seconds enclose the 3 asked for.
    duty().chooseTimeSpeed(GameSpeed::kFastest);
    truck->tellOnRadio("billgiven", 3, false, "250");
    EXPECT_EQ(truck->visual.textFeed, "Ticket issued: $250.");
    runFor(2.8f);
    EXPECT_TRUE(truck->visual.textFeedShown);
    runFor(0.4f);
    EXPECT_FALSE(truck->visual.textFeedShown);

    Preferences::showTexts = false;
    truck->tellOnRadio("go");
    EXPECT_FALSE(truck->visual.textFeedShown);
}

}  // namespace
}  // namespace Tovrane::Testing

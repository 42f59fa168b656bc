/*
 * Checks how a bought unit gets onto the map: an offer is chosen on the units panel, a double tap
 * gives the place, and the price is then charged. During deployment the unit is there at once;
 * after `hud.startDuty()` it comes only as game time runs. The tests therefore choose first, tap
 * second, and run the clock before they count arrivals. Other cases drop the choice before a place
 * is given and check that nothing was charged.
 */
#include "citymap/city_data.hpp"
#include "citymap/view/city_imput.hpp"
#include "core/model/game_content.hpp"
#include "core/services/pop_up_manager.hpp"
#include "gameui/duty_screen_fixture.hpp"
#include "incidents/events/scenario_event.hpp"

namespace Tovrane::Testing {
namespace {

using GridTown::crossing;

// Starts each test in deployment with 100'000 in cash, so a test that needs the arrival delay has
// to call `hud.startDuty()` itself.
class ReinforcementOffer : public DutyScreenTest {
protected:
    static constexpr std::size_t kOwnUnits = 3;

    ReinforcementOffer() {
        game().cash = 100'000;
        deploy();
    }

    static int priceOf(const std::string& id) {
        return GameContent::instance->getVehicleTypeById(id)->upkeep;
    }
    // The player's own units stand in the same list and are taken off the count. The subtraction
    // is unsigned, so it holds only while the list has at least three units.
    static std::size_t arrived() { return duty().policeList.size() - kOwnUnits; }

    // The wait comes first so that an earlier tap is too old to pair with the first of these two.
    void doubleTap(Vec2 point) {
        runFor(0.6f);
        for (int tap = 0; tap < 2; ++tap) {
            CityImput::instance->Tapped(point);
            CityImput::instance->Released();
        }
    }

    // Runs no time after the second tap, so once the duty has started a caller sees no arrival
    // until it runs the game.
    void buy(const QString& id, Vec2 point) {
        units.selectReinforcement(id);
        doubleTap(point);
    }
};

TEST_F(ReinforcementOffer, APaidUnitEntersNearestToTheTapAndGoesThereWhoeverIsSelected) {
    hud.startDuty();
    const auto own = duty().policeList.back();
    buy("ve_firetruck", crossing(28, 16));
    EXPECT_EQ(game().cash, 100'000 - priceOf("ve_firetruck"));
    EXPECT_FALSE(PopUpManager::instance->alertPanel);
    // Tapping an own unit between purchase and arrival shows that the order stays with the bought
    // one: the own unit is still on patrol at the end.
    own->input.Tapped();

    // No arrival after 2.8 and one after a further 0.4 puts the delay at about 3 seconds.
    runGame(2.8f);
    EXPECT_EQ(arrived(), 0);
    runGame(0.4f);
    ASSERT_EQ(arrived(), 1);
    const auto backup = duty().policeList.back();
    EXPECT_LT(distance(backup->position(), crossing(32, 16)), 1);
    // The new unit takes the number after the three own ones, yet the game's list of squads does
    // not grow.
    EXPECT_EQ(backup->squad->squadNo, 4);
    EXPECT_EQ(game().squads.size(), kOwnUnits);
    EXPECT_EQ(own->behaviour.getStateName(), "PATROL");
    EXPECT_FALSE(duty().SelectedPoliceTeam);
    EXPECT_EQ(hud.news()->latest()["reporter"], "Unit 4");
    EXPECT_TRUE(runUntil([&] { return distance(backup->position(), crossing(28, 16)) < 0.2f; }));
}

TEST_F(ReinforcementOffer, TheOfferIsDrawnUpOnceAndBuiltAgainAtEachDeployment) {
    EXPECT_TRUE(wasLogged("FILLING REINFORCEMENTS"));
    EXPECT_TRUE(wasLogged("REINFORCEMENTS FILLED 13"));
    EXPECT_FALSE(wasLogged("REINFORCEMENTS FILLING AGAIN BECAUSE 0 "));
    EXPECT_EQ(units.offers()->count(), 13);
    units.clearReinforcements();
    EXPECT_EQ(units.offers()->count(), 0);
    units.addReinforcementPanels();
    EXPECT_EQ(units.offers()->count(), 13);
    EXPECT_FALSE(wasLogged("REINFORCEMENTS FILLING AGAIN BECAUSE 0 "));
}

// Only what can move in snow is offered, and the rows are numbered as built, with no gap.
TEST_F(ReinforcementOffer, ABlizzardOffersOnlyWhatMovesInSnowNumberedWithoutGaps) {
    game().scenarioEventid = EventId::kBlizzard;
    game().eventsLog = {{.id = EventId::kBlizzard, .dutyNo = 0}};
    ASSERT_TRUE(ScenarioEvent::isBlizzard());
    // The offer was built at deployment, before the event was set, so it has to be cleared and
    // built again to be filtered.
    units.clearReinforcements();
    units.addReinforcementPanels();

    const auto rows = units.offers()->rows();
    ASSERT_THAT(rows, testing::Not(testing::IsEmpty()));
    EXPECT_LT(rows.size(), 13);
    for (int index = 0; index < rows.size(); ++index) {
        const QString id = rows[index]["key"].toString();
        EXPECT_EQ(rows[index]["no"], QString::number(index + 1)) << id.toStdString();
        EXPECT_GT(GameContent::instance->getVehicleTypeById(id.toStdString())->speedModif, 0)
            << id.toStdString();
    }
}

TEST_F(ReinforcementOffer, DuringDeploymentItComesAtOnceAndFromOutsideIfTheMapHasNoWayIn) {
    CityData::instance->POIs.erase("spawnpoint");
    buy("ve_polheli", crossing(16, 16));
    ASSERT_EQ(arrived(), 1);
    EXPECT_LT(distance(duty().policeList.back()->position(), {-19.8f, 220}), 0.1f);
}

TEST_F(ReinforcementOffer, PurchasesArriveInTurnAndNoneAfterTheDuty) {
    hud.startDuty();
    buy("ve_firetruck", crossing(4, 4));
    buy("ve_medvan", crossing(4, 4));
    // Chosen but given no place, so it is still pending when the first purchase arrives.
    units.selectReinforcement("ve_polvan");
    ASSERT_TRUE(runUntil([] { return arrived() == 1; }));
    // With both delays running side by side the second unit would be here by now; it waits for the
    // first instead.
    runGame(2.5f);
    EXPECT_EQ(arrived(), 1);
    EXPECT_EQ(units.linkedReinforcementID(), "ve_polvan") << "an arrival does not drop the next choice";

    settle();
    EXPECT_FALSE(units.checkReinforceHandler());
    startDuty();
    // Long enough for the unit still owed from the last duty to have come, had its order survived.
    runGame(8);
    EXPECT_EQ(arrived(), 0);
}

TEST_F(ReinforcementOffer, CashMustCoverThePriceButTheArmyCostsReputation) {
    game().cash = priceOf("ve_medvan") - 1;
    units.selectReinforcement("ve_medvan");
    EXPECT_FALSE(units.checkReinforceHandler());

    // Brings the cash to exactly the price, which is enough: the purchase leaves 0.
    game().addBill(1);
    refresh();
    EXPECT_EQ(units.offers()->rows().at(units.offers()->indexOf("ve_medvan"))["affordable"], true);
    buy("ve_medvan", crossing(4, 4));
    EXPECT_EQ(game().cash, 0);

    // Bought with no cash left: the price is booked to reputation and the cash stays at 0.
    buy("ve_armyvan", crossing(4, 4));
    step(2);
    EXPECT_EQ(arrived(), 2);
    EXPECT_EQ(game().cash, 0);
    EXPECT_EQ(game().statistics.reputation, priceOf("ve_armyvan"));
}

TEST_F(ReinforcementOffer, TheOfferStaysOpenUntilThePlaceIsGiven) {
    const TabScrollController& list = *units.tabController();
    units.changeTabState(UnitsTab::Offers);
    ASSERT_FALSE(list.hidden());
    units.selectReinforcement("ve_medvan");
    EXPECT_FALSE(list.hidden()) << "a change of mind is a tap away";
    doubleTap(crossing(4, 4));
    EXPECT_EQ(arrived(), 1);
    EXPECT_TRUE(list.hidden());
}

TEST_F(ReinforcementOffer, CancellingOrSelectingAUnitDropsTheChoiceForFree) {
    units.selectReinforcement("ve_medvan");
    PopUpManager::instance->press(PopUpManager::Button::Cancel);
    EXPECT_FALSE(units.checkReinforceHandler());

    units.selectReinforcement("ve_medvan");
    duty().policeList.front()->input.Tapped();
    EXPECT_FALSE(units.checkReinforceHandler());
    EXPECT_FALSE(PopUpManager::instance->alertPanel);
    EXPECT_EQ(game().cash, 100'000);
}

TEST_F(ReinforcementOffer, AChoiceDoesNotOutliveItsHint) {
    units.selectReinforcement("ve_medvan");
    hud.back();
    PopUpManager::instance->press(PopUpManager::Button::Cancel);
    doubleTap(crossing(4, 4));
    EXPECT_FALSE(units.checkReinforceHandler());
    EXPECT_EQ(game().cash, 100'000);
}

// While a text field is being typed in, say, the map takes no click, yet the choice of a reinforcement
// still counts as the first click of the double click that places it.
TEST_F(ReinforcementOffer, WhileAPanelsControlHoldsTheSelectionTheMapTakesNoClickButAChoiceCountsAsOne) {
    hud.startDuty();
    const auto own = duty().policeList.front();
    own->input.Tapped();
    CityImput& input = *CityImput::instance;
    input.interfaceSelected = true;
    doubleTap(crossing(28, 16));
    EXPECT_EQ(own->behaviour.getStateName(), "PATROL");

    units.selectReinforcement("ve_medvan");
    // Far longer than two taps may lie apart, so the single tap below pays only because a choice
    // does not age as a tap does.
    runFor(2);
    input.interfaceSelected = false;
    input.Tapped(crossing(4, 4));
    input.Released();
    EXPECT_EQ(game().cash, 100'000 - priceOf("ve_medvan"));
}

TEST_F(ReinforcementOffer, TheFirePlaneGoesOnlyToAFire) {
    hud.startDuty();
    ReportType blaze = waitingJob("Blaze");
    blaze.firework = 500;
    const auto fire = addIncident(blaze, crossing(20, 20))->marker();
    const auto obstacle = addIncident(waitingJob("Tree"), crossing(4, 20))->marker();

    // Neither the open street nor the obstacle takes the plane or costs anything, and the choice
    // outlasts both refusals: the clicks on the fire need no new selection.
    buy("ve_fireplane", crossing(4, 4));
    obstacle->click();
    obstacle->click();
    EXPECT_EQ(game().cash, 100'000);

    fire->click();
    fire->click();
    ASSERT_TRUE(runUntil([] { return arrived() == 1; }));
    EXPECT_EQ(duty().policeList.back()->behaviour.targetReport, fire);
    // The same two clicks place the plane without opening the fire's report.
    EXPECT_NE(duty().DisplayedReport, fire->reportInstance);
}

}  // namespace
}  // namespace Tovrane::Testing

/*
 * Drives the management screen with simulated gestures on items found by name, then checks both
 * what the window shows and what game() holds. Every test runs for each device in kDevices, and
 * expectations that depend on the pointer or the orientation branch inside the test. The common
 * pattern is to fill the game state, refresh or settle the screen, open the stock panel that is
 * needed, make the gesture and compare. Steps within a test build on one another, so reordering
 * them changes the counts expected later.
 */
#include <QAccessible>

#include "core/services/wendrax_manager.hpp"
#include "field/units/object_base.hpp"
#include "gameui/management/management_gui.hpp"
#include "gameui/management_fixture.hpp"
#include "gameui/management_gestures.hpp"

namespace Tovrane::Testing {
namespace {

class ManagementView : public ManagementFixture, public testing::WithParamInterface<Device> {
protected:
    // The pointer kind is set before the game opens, so every gesture in a test body is made with
    // the device's own pointer.
    ManagementView() {
        window.pointer = GetParam().pointer;
        openGame();
        window.settle();
    }

    // Built before the constructor body runs, and destroyed before the ManagementFixture base.
    TestWindow window{GetParam().size};
};

// One continuous story: each step uses what the step before left in the stock or on a card.
TEST_P(ManagementView, ASquadIsBoughtHiredEquippedNamedAndSold) {
    startFromNothing(100'000);
    game().recruitablePoliceman = {std::make_shared<Policeman>(), std::make_shared<Policeman>()};
    window.settle();
    window.click("management.newSquad");
    // A squad's faults show only once a deployment has failed for them; its empty slot still says what it is
    // for.
    EXPECT_EQ(window.text("squad.1/subtitle"), "");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&window.item("squad.1/vehicle"))
                  ->text(QAccessible::Name)
                  .toStdString(),
              "Drag a vehicle here");

    // Upright, an offer does not turn the pages, so it can be dropped on the stock; what leaves the stock
    // does.
    openStock(window, Stock::Panel::Vehicles);
    // The button brings one car and the drag another, with a single popUp.ok after the drag, which
    // gives the X2 below.
    window.click("shop.ve_polcar/action");
    window.drag("shop.ve_polcar/tag", "management.stock");
    window.click("popUp.ok");
    EXPECT_EQ(window.text("stock.ve_polcar/count"), "X2");
    window.drag("stock.ve_polcar/tag", "squad.1/vehicle");
    EXPECT_EQ(window.text("squad.1/subtitle"), "Patrol Car");

    // While the player is asked whether to hire a recruit, its row has left the list, and a No brings it
    // back on top.
    openStock(window, Stock::Panel::Staff);
    // Read before the drag, while index 1 still means this recruit. It is put in capitals because
    // that is how the name is looked for on screen.
    const QString asked = QString::fromStdString(game().recruitablePoliceman[1]->getName()).toUpper();
    window.drag("shop.1", "management.stock");
    EXPECT_FALSE(window.isShown("shop.0"));
    // The one row left still answers to shop.1, so the number in a row's name is no count of the
    // rows that remain.
    EXPECT_TRUE(window.isShown("shop.1"));
    window.click("popUp.cancel");
    EXPECT_TRUE(window.isShown("shop.0") && window.showsText(asked));
    window.drag("shop.0", "management.stock");
    window.savePicture("management-hire");
    window.click("popUp.ok");
    // The recruit goes to seat.1 yet is found at members.at(0) below: a seat's number is not an
    // index into members.
    window.drag("stock.0", "squad.1/seat.1");
    openStock(window, Stock::Panel::Equipment);
    window.drag("shop.e_pistol/tag", "management.stock");
    window.click("popUp.ok");
    // Items are numbered from 0, so item.1 is the slot that equipment2 holds, as checked further
    // down.
    window.drag("stock.e_pistol/tag", "squad.1/seat.1/item.1");

    // A long name is kept whole, and wraps on the card.
    const QString name = "Bike Patrol Westside Long Beach Two";
    window.doubleClick("squad.1/title");
    window.type(name);
    window.pressKey(Qt::Key_Return);
    // Refers to the squad object itself, not to its place in squads, so it stays valid when a
    // second squad is added below.
    const PoliceSquad& squad = *game().squads.at(0);
    EXPECT_EQ(squad.code, name.toStdString());
    const QQuickItem& title = window.item("squad.1/title");
    EXPECT_EQ(title.property("text").toString(), name);
    // In a Qt text item contentWidth also counts what runs past the item's width, so a name that
    // failed to wrap would exceed width here.
    EXPECT_LE(title.property("contentWidth").toReal(), title.width());
    window.savePicture("management-named");
    EXPECT_TRUE(squad.members.at(0)->equipment2);
    EXPECT_EQ(window.text("management.cash"), fmt::format("$ {}", game().cash));

    window.click("management.newSquad");
    openStock(window, Stock::Panel::Vehicles);
    // Of the two cars bought, one went to squad 1. This is the other, so the vehicle stock is now
    // used up.
    window.drag("stock.ve_polcar/tag", "squad.2/vehicle");
    // Crew can move straight from card to card without passing through the stock: squad 1 drops
    // from one member to none and squad 2 gains one.
    window.drag("squad.1/seat.1/member", "squad.2/seat.1");
    EXPECT_TRUE(squad.members.empty());
    EXPECT_EQ(game().squads.at(1)->members.size(), 1);

    // A vehicle can be sold directly off a card. That leaves one of the two cars, on squad 2.
    window.drag("squad.1/vehicle", "management.market");
    window.click("popUp.ok");
    EXPECT_EQ(window.text("squad.1/subtitle"), "");
    // Removing a squad gives its crew and vehicle back to the stock rather than losing them, hence
    // one officer and one car below.
    window.click("squad.2/remove");
    EXPECT_EQ(game().squads.size(), 1);
    EXPECT_EQ(game().unassignedPoliceman.size(), 1);
    EXPECT_EQ(game().unassignedVehicle.size(), 1);
    openStock(window, Stock::Panel::Vehicles);
    window.click("stock.ve_polcar/action");
    window.click("popUp.ok");
    EXPECT_TRUE(game().unassignedVehicle.empty());
}

TEST_P(ManagementView, ADragLightsItsTargetsAndScrollsToThem) {
    while (game().squads.size() < 14) LevelDataGenerator::generateRandomSquad(game(), "ve_medvan", 1);
    game().unassignedPoliceman = {std::make_shared<Medic>(), std::make_shared<Fireman>()};
    game().unassignedPoliceman[1]->fighter->healthPoints = 40;
    screen().fillScreen();
    window.savePicture("management");
    // Staff comes last because the drag below lifts stock.0 from the panel that is left open.
    for (const auto panel :
         {Stock::Panel::Vehicles, Stock::Panel::Equipment, Stock::Panel::Buildings, Stock::Panel::Staff}) {
        openStock(window, panel);
        window.savePicture(fmt::format("management-stock-{}", static_cast<int>(panel)));
    }

    const QQuickItem& list = window.item("management.squads");
    window.press(window.centreOf("stock.0/tag"));
    // This first move takes the tag out of its row, and settling lets any turn of the pages finish
    // before the list is aimed at.
    window.moveTo({200, 300});
    window.settle();
    // The pointer then rests 5 pixels above the list's lower edge without moving, so the list has
    // to keep scrolling by itself until its end.
    window.moveTo(list.mapToScene({100, list.height() - 5}).toPoint());
    EXPECT_TRUE(window.runUntil([&] { return list.property("atYEnd").toBool(); }, 20));
    // Looked up only after the scrolling, since the seat has moved with the list.
    window.moveTo(window.centreOf("squad.14/seat.1"));
    window.savePicture("management-drag");
    window.release();
    // Cards are numbered from 1, so squad.14 is squads.back(). It was generated with one member,
    // and the dropped one makes two.
    EXPECT_EQ(game().squads.back()->members.size(), 2);
}

TEST_P(ManagementView, ALiftedTagHasLeftItsRowAndComesBackUnlessItIsTaken) {
    startFromNothing(0);
    // Three, two and one of a kind cover the cases of a lifted tag: 3 leaves a row marked X2, 2
    // leaves a row with no count, and 1 leaves no row.
    for (const char* id : {"ve_polcar", "ve_polcar", "ve_polcar", "ve_medvan", "ve_medvan", "ve_polbike"}) {
        game().unassignedVehicle.push_back(std::make_shared<PoliceVehicleInstance>(vehicleType(id)));
    }
    game().unassignedPoliceman = {std::make_shared<Medic>()};
    game().recruitablePoliceman = {std::make_shared<Fireman>()};
    screen().fillScreen();
    // The title takes no drop, so letting go there ends a drag without a buyer, a seat or a slot.
    const QPoint nowhere = window.centreOf("management.title");
    // The check runs between the press and the release, so it sees the lists as they are with the
    // tag still in hand.
    const auto whileHeld = [&](const QString& tag, const std::function<void()>& check) {
        window.press(window.centreOf(tag));
        window.moveTo(nowhere);
        check();
        window.release();
    };

    // A row that comes back goes on top. Each tag is held where no tag was just let go: two quick presses on
    // one spot by a finger make a double tap, which lifts nothing.
    openStock(window, Stock::Panel::Vehicles);
    whileHeld("stock.ve_polcar/tag", [&] {
        EXPECT_EQ(window.text("stock.ve_polcar/count"), "X2");
        window.savePicture("management-lifted");
    });
    EXPECT_EQ(window.text("stock.ve_polcar/count"), "X3");
    // Opened again before each lift because, upright, a tag that leaves the stock turns the pages
    // away from it.
    openStock(window, Stock::Panel::Vehicles);
    whileHeld("stock.ve_polbike/tag", [&] { EXPECT_FALSE(window.isShown("stock.ve_polbike")); });
    EXPECT_TRUE(window.isShown("stock.ve_polbike"));
    openStock(window, Stock::Panel::Vehicles);
    whileHeld("stock.ve_medvan/tag", [&] { EXPECT_FALSE(window.isShown("stock.ve_medvan/count")); });
    // Still the six from the start: lifting and letting go neither loses a vehicle nor doubles
    // one.
    EXPECT_EQ(game().unassignedVehicle.size(), 6);

    openStock(window, Stock::Panel::Staff);
    whileHeld("stock.0/tag", [&] {
        EXPECT_FALSE(window.isShown("stock.0"));
        // With the only member of staff in hand the list counts as empty, so its note for the
        // empty case appears.
        EXPECT_TRUE(window.showsText("Staff without a squad wait here."));
    });
    openStock(window, Stock::Panel::Staff);
    whileHeld("shop.0/tag", [&] { EXPECT_FALSE(window.isShown("shop.0")); });
    EXPECT_TRUE(window.isShown("stock.0") && window.isShown("shop.0"));
    // An offer let go over nothing is not hired: the recruit is still on offer.
    EXPECT_EQ(game().recruitablePoliceman.size(), 1);
}

TEST_P(ManagementView, ATagWhoseRowLeavesTheListWhileHeldDropsOutOfTheDrag) {
    startFromNothing(0);
    for (const char* id : {"ve_polcar", "ve_polcar", "ve_medvan"}) {
        game().unassignedVehicle.push_back(std::make_shared<PoliceVehicleInstance>(vehicleType(id)));
    }
    screen().fillScreen();
    // The losses are triggered by direct calls because the window's one pointer is busy holding
    // the tag.
    ManagementGUI& controls = *ManagementGUI::instance;
    const QPoint nowhere = window.centreOf("management.title");
    // What a second finger, or Space on a tab or a filter, does to the list under the tag in hand.
    const std::function<void()> lossesOfTheRow[]{
        [&] { controls.expandPanel(static_cast<int>(Stock::Panel::Staff)); },
        [&] { controls.filter("police", false); },
    };
    for (const auto& loseTheRow : lossesOfTheRow) {
        openStock(window, Stock::Panel::Vehicles);
        window.press(window.centreOf("stock.ve_polcar/tag"));
        window.moveTo(nowhere);
        // The rest of the round means nothing unless a tag is really in hand, so the test stops
        // here if none is.
        ASSERT_TRUE(screen().drag.tagBeingDragged());
        loseTheRow();
        window.settle();
        window.release();
        EXPECT_FALSE(screen().drag.tagBeingDragged());
        EXPECT_EQ(game().unassignedVehicle.size(), 3);

        // Undoes the second loss, without which the police row would stay hidden. After the first
        // loss the filter is already on and this changes nothing.
        controls.filter("police", true);
        openStock(window, Stock::Panel::Vehicles);
        EXPECT_EQ(window.text("stock.ve_polcar/count"), "X2");
        // A fresh drag must work at once, which shows that the dropped one left nothing behind to
        // block it.
        window.drag("stock.ve_medvan/tag", "management.market");
        EXPECT_TRUE(box().showSaleWindow);
        // Refusing the sale keeps all three vehicles, so the next round starts from the same
        // stock.
        window.click("popUp.cancel");
    }
}

TEST_P(ManagementView, ATagLiftedOffACardHasLeftItWhileHeld) {
    startFromNothing(0);
    // Each of its officers carries a pistol.
    LevelDataGenerator::generateRandomSquad(game(), "ve_polcar", 2);
    // More members than seats, as after the squad's vehicle was exchanged for a smaller one.
    const auto overfull = LevelDataGenerator::generateRandomSquad(game(), "ve_polcar", 2);
    // The old car comes off first, then the smaller vehicle goes on, while both members stay with
    // the squad.
    overfull->vehicles[0]->unassignThis();
    overfull->assignVehicle(std::make_shared<PoliceVehicleInstance>(vehicleType("ve_polbike")));
    screen().fillScreen();
    window.settle();
    const QPoint nowhere = window.centreOf("management.title");
    const auto whileHeld = [&](const QString& tag, const std::function<void()>& check) {
        window.press(window.centreOf(tag));
        window.moveTo(nowhere);
        // A failed ASSERT returns from this lambda only, and the macro needs it to return nothing.
        ASSERT_TRUE(screen().drag.tagBeingDragged());
        check();
        window.release();
    };

    whileHeld("squad.1/seat.1/item.0/tag", [&] {
        EXPECT_FALSE(window.isShown("squad.1/seat.1/item.0/tag"));
        EXPECT_TRUE(window.isShown("squad.1/seat.1/member"));
    });
    whileHeld("squad.1/vehicle/tag", [&] {
        EXPECT_FALSE(window.isShown("squad.1/vehicle/tag"));
        EXPECT_EQ(window.text("squad.1/subtitle"), "");
    });
    // An officer takes the equipment along, so the item goes with the member and only the free
    // seat shows. Lifting an item alone, as above, leaves the member in place.
    whileHeld("squad.1/seat.0/member", [&] {
        window.savePicture("management-lifted-member");
        EXPECT_FALSE(window.isShown("squad.1/seat.0/member") || window.isShown("squad.1/seat.0/item.0"));
        EXPECT_TRUE(window.isShown("squad.1/seat.0/free"));
    });
    whileHeld("squad.2/seat.0/member", [&] {
        // The card is laid out anew at the next frame.
        window.settle();
        window.savePicture("management-lifted-extra-member");
        // An emptied seat of squad 1 shows as free, but a seat beyond what the vehicle offers
        // folds away to no height once its member is lifted.
        EXPECT_EQ(window.item("squad.2/seat.0").height(), 0);
    });
    EXPECT_EQ(game().unassignedVehicle.size(), 1);
    EXPECT_EQ(game().unassignedPoliceman.size(), 2);
    // Let go over the title, what came off the cards ends up in the stock. The three are the
    // pistol lifted alone and those of the two officers lifted after it.
    EXPECT_EQ(game().unassignedEquipent.size(), 3);
}

TEST_P(ManagementView, ARowIsTakenByItsBodyAndAFingerStillScrollsTheList) {
    startFromNothing(0);
    game().unassignedVehicle = {std::make_shared<PoliceVehicleInstance>(vehicleType("ve_polcar"))};
    screen().fillScreen();
    window.click("management.newSquad");
    openStock(window, Stock::Panel::Vehicles);
    const QQuickItem& row = window.item("stock.ve_polcar");
    // The middle of the row, not its tag, since the row has to be grabbed by any part of its body.
    const QPoint body = row.mapToScene({row.width() / 2, row.height() / 2}).toPoint();

    // Straight down first, as when the card lies below the row.
    window.press(body);
    window.moveTo(body + QPoint(0, 40));
    const bool lifted = screen().drag.tagBeingDragged().has_value();
    // The same downward move means two things: a mouse lifts the row, while a finger scrolls the
    // list and lifts nothing.
    EXPECT_EQ(lifted, window.pointer == Pointer::Mouse);
    if (lifted) {
        window.moveTo(window.centreOf("squad.1/vehicle"));
        window.release();
        EXPECT_EQ(game().squads.at(0)->vehicles.size(), 1);
    } else {
        window.release();
        EXPECT_EQ(game().unassignedVehicle.size(), 1);
    }

    // A click leaves no tooltip behind once the mouse has gone.
    if (window.pointer == Pointer::Mouse) {
        openStock(window, Stock::Panel::Vehicles);
        window.moveTo(window.centreOf("shop.ve_polcar"));
        // Gives the resting mouse time to bring up the tooltip, so that the click happens with it
        // already showing.
        window.runFor(1);
        window.click("shop.ve_polcar");
        EXPECT_TRUE(window.isShown("tooltip"));
        window.moveTo(window.centreOf("management.title"));
        EXPECT_FALSE(window.isShown("tooltip"));
    }
}

TEST_P(ManagementView, APersonsTooltipIsNarrowAndWiderForTheInjured) {
    startFromNothing(0);
    game().unassignedPoliceman = {std::make_shared<Policeman>(), std::make_shared<Policeman>()};
    game().unassignedPoliceman[1]->fighter->healthPoints = 40;
    screen().fillScreen();
    openStock(window, Stock::Panel::Staff);
    // A mouse shows it by resting on the tag, a finger by a tap.
    const auto lineWidthOver = [&](const QString& tag) {
        window.moveTo(window.centreOf(tag));
        window.runFor(1);
        if (window.pointer != Pointer::Mouse) window.click(tag);
        const QQuickItem& tooltip = window.item("tooltip");
        return tooltip.childItems().at(0)->width();
    };
    // An upper limit for the healthy, whose lines may be shorter, but an exact width for the
    // injured below, whose lines fill the tooltip.
    EXPECT_LE(lineWidthOver("stock.0/tag"), 150);
    // The recovery time makes the injured one's lines long enough to fill the wider tooltip.
    EXPECT_EQ(lineWidthOver("stock.1/tag"), 210);
    window.savePicture("management-tooltip-injured");
}

TEST_P(ManagementView, TheSquadListsBarLeadsToTheNewSquadTile) {
    while (game().squads.size() < 14) LevelDataGenerator::generateRandomSquad(game(), "ve_polcar", 1);
    screen().fillScreen();
    window.settle();
    const QQuickItem& list = window.item("management.squads");
    // If the list already stood at its end, the drag below would prove nothing.
    ASSERT_FALSE(list.property("atYEnd").toBool());

    // The bar lies between the rows' right edge and the list's, and this is the middle of that
    // strip. For a list 800 wide with rows of 760 it gives 780.
    const double bar = (list.width() + list.property("rowWidth").toDouble()) / 2;
    window.drag(list.mapToScene({bar, 5}).toPoint(), list.mapToScene({bar, list.height() - 5}).toPoint());
    EXPECT_TRUE(list.property("atYEnd").toBool());
    const QQuickItem& tile = window.item("management.newSquad");
    // Both rectangles are turned into scene coordinates, because the tile moves with the list's
    // contents while the list's frame stays put.
    EXPECT_TRUE(list.mapRectToScene(list.boundingRect()).contains(tile.mapRectToScene(tile.boundingRect())));
}

TEST_P(ManagementView, TheListsScrollTheirLastRowsClearOfTheTutorialsPanel) {
    // Opens the game a second time, in place of the one the constructor opened without the
    // tutorial.
    openGame(/*withTutorial=*/true);
    // Two steps are confirmed, and the third, Press Deploy, is left unanswered so that its panel
    // stays up during the checks.
    for (const char* step : {"Welcome", "These are your squads"}) {
        ASSERT_TRUE(window.runUntil([&] { return window.showsText(step) && window.isShown("tutorial.ok"); }));
        window.click("tutorial.ok");
    }
    ASSERT_TRUE(window.runUntil([&] { return window.showsText("Press Deploy"); }));
    window.settle();
    const auto rectOf = [&](const QString& name) {
        const QQuickItem& item = window.item(name);
        return item.mapRectToScene(item.boundingRect());
    };
    // Where the list's bar is dragged as far down as it goes, its last row shows whole, clear of the panel.
    const auto expectClearAtTheEnd = [&](const QString& name, const QString& last) {
        const QQuickItem& list = window.item(name);
        const double bar = (list.width() + list.property("rowWidth").toDouble()) / 2;
        window.drag(list.mapToScene({bar, 5}).toPoint(), list.mapToScene({bar, list.height() - 5}).toPoint());
        // Two separate demands: the last row lies wholly inside the list, and no part of it is
        // under the tutorial's panel.
        EXPECT_TRUE(rectOf(name).contains(rectOf(last))) << last.toStdString();
        EXPECT_FALSE(rectOf(last).intersects(rectOf("tutorial"))) << last.toStdString();
    };

    expectClearAtTheEnd("management.squads", "management.newSquad");
    window.savePicture("management-tutorial-squads");
    openStock(window, Stock::Panel::Vehicles);
    // The last row is taken from the screen's own offers, so the test follows along when the
    // vehicles on offer change. There has to be at least one.
    const auto offers = screen().stock.offered(Stock::Panel::Vehicles);
    expectClearAtTheEnd("management.stock.lists",
                        QString::fromStdString("shop." + offers.back().tag.rowKey()));
    window.savePicture("management-tutorial-stock");
}

TEST_P(ManagementView, AFilterHidesOneServiceAndCountsTheCardsItHides) {
    startFromNothing(0);
    // Squad 1 keeps its car but loses its crew, which is the fault looked for later. Squad 2 is
    // complete and must stay unmarked.
    LevelDataGenerator::generateRandomSquad(game(), "ve_polcar", 1)->members.clear();
    LevelDataGenerator::generateRandomSquad(game(), "ve_medvan", 2);
    screen().fillScreen();
    openStock(window, Stock::Panel::Vehicles);
    // One click works on both sides: the police card goes from the squads and the police car from
    // the offers.
    window.click("management.filter.police");
    EXPECT_FALSE(window.isShown("squad.1") || window.isShown("shop.ve_polcar"));
    EXPECT_TRUE(window.isShown("squad.2") && window.isShown("shop.ve_medvan"));

    // A refused deployment leaves the filters as they were; the hidden card's fault waits behind them.
    Preferences::validateTeams = true;
    window.click("management.deploy");
    window.click("popUp.ok");
    EXPECT_FALSE(window.isShown("squad.1"));
    // Only the number at the end is compared, so the wording before it may change. One card, squad
    // 1, is hidden.
    EXPECT_THAT(window.text("management.hiddenSquads"), testing::EndsWith(": 1"));
    EXPECT_FALSE(window.item("squad.2").property("markedRed").toBool());
    // Upright, the filters are on page 1 and the cards on page 0, so the test turns the page to
    // reach the filter and turns back for the picture.
    if (!GameOrientation::isLandscape()) window.click("management.page.1");
    // A second click on the same filter shows the service again, and with it the mark that the
    // refused deployment left on squad 1.
    window.click("management.filter.police");
    EXPECT_TRUE(window.item("squad.1").property("markedRed").toBool());
    EXPECT_EQ(window.text("squad.1/subtitle"), "Needs a crew");
    if (!GameOrientation::isLandscape()) window.click("management.page.0");
    window.moveTo(window.centreOf("management.title"));
    window.savePicture("management-invalid");
}

TEST_P(ManagementView, TheBarAndThePlacementWindowWork) {
    game().cash = 10'000'000;
    window.click("management.answerCalls");
    EXPECT_FALSE(game().answerCalls);
    window.click("management.cash");
    window.savePicture("management-budget");
    window.click("management.economy.close");

    // The base for the counts below: one more after the Auto button, two more after a click on the
    // map.
    const std::size_t buildings = game().infrastructure.size();
    openStock(window, Stock::Panel::Buildings);
    window.savePicture("management-buildings");
    // The hints over the map are English in every language.
    WendraxManager::setCurrentLocSet("de-DE");
    window.click("management.viewMap");
    EXPECT_EQ(window.text("placement.hint"), "Choose infrastructure object and drag where you want");
    window.click("placement.return");
    window.click("shop.i_hospital/action");
    EXPECT_EQ(
        window.text("placement.hint"),
        "Click on the map where you want to place \nOR \nClick Auto button to place in random location");
    // Leaving without choosing a place builds nothing, or the first count below would be one too
    // high.
    window.click("placement.return");
    // The language is set for the whole program rather than for this window, so it is put back
    // before going on.
    WendraxManager::setCurrentLocSet("en-US");

    window.click("management.viewMap");
    window.savePicture("management-view-map");
    window.click("placement.return");
    window.click("shop.i_hospital/action");
    window.savePicture("management-placement");
    window.click("placement.auto");
    // The hint goes once the building stands, as there is nothing left to place.
    EXPECT_FALSE(window.isShown("placement.hint"));
    window.click("placement.return");
    EXPECT_EQ(game().infrastructure.size(), buildings + 1);

    window.click("shop.i_hospital/action");
    window.click("map");
    window.click("placement.return");
    EXPECT_EQ(game().infrastructure.size(), buildings + 2);

    window.click("management.deploy");
    EXPECT_TRUE(window.runUntil([&] { return !window.isShown("management"); }));
}

TEST_P(ManagementView, ABoughtBuildingStandsWhereTheMapIsTappedAndIsSavedThere) {
    game().cash = 1'000'000;
    const std::size_t buildings = game().infrastructure.size();
    openStock(window, Stock::Panel::Buildings);
    window.click("shop.i_hospital/action");

    // Kept away from the middle of the map, where a click on the map item itself would land.
    const QPoint spot = window.centreOf("map") + QPoint(70, -90);
    window.click(spot);
    // Has to hold before back() is read, or that would be some older building.
    ASSERT_EQ(game().infrastructure.size(), buildings + 1);
    window.savePicture("management-placed");
    // Copied by value, because opening the game again below replaces the list it comes from.
    const Vec2 place = GameManager::instance->infastructureList.back()->position();
    // A further tap after the building stands must not place another: the count after loading is
    // still only one higher.
    window.click(spot + QPoint(0, 150));
    window.click("placement.return");
    EXPECT_TRUE(window.isShown("management"));

    ASSERT_TRUE(game().SaveXML());
    openGame();
    ASSERT_EQ(GameManager::instance->infastructureList.size(), buildings + 1);
    // A small tolerance rather than equality leaves room for rounding between saving and loading.
    EXPECT_LT(distance(GameManager::instance->infastructureList.back()->position(), place), 0.05f);
}

TEST_P(ManagementView, UprightItsPagesFollowASwipeAndRestOnTheNearerOne) {
    // Swipes sideways from a point and returns the page the strip came to rest on, read only after
    // the glide has ended.
    const auto pageAfter = [&](QPoint from, int travel) {
        window.drag(from, from + QPoint(travel, 0));
        window.settle();
        return window.item("management").property("page").toInt();
    };
    // Each swipe starts from the page where the last one ended. Upright, 200 is too short to turn,
    // 600 to the left leads to page 1, 600 to the right back to 0, and 400 is enough again.
    // Landscape stays on page 0 throughout.
    EXPECT_EQ(pageAfter({740, 600}, -200), 0);
    EXPECT_EQ(pageAfter({740, 600}, -600), GameOrientation::isLandscape() ? 0 : 1);
    EXPECT_EQ(pageAfter({32, 600}, 600), 0);
    EXPECT_EQ(pageAfter({500, 400}, -400), GameOrientation::isLandscape() ? 0 : 1);

    // Past the last page the strip follows the finger, and then glides back to rest where it was.
    const auto stockLeft = [&] { return window.item("management.stock").mapToScene({0, 0}).x(); };
    // Taken before the swipe, since the page number alone would not show a strip that came to rest
    // a little off its place.
    const qreal resting = stockLeft();
    EXPECT_EQ(pageAfter({740, 600}, -600), GameOrientation::isLandscape() ? 0 : 1);
    EXPECT_NEAR(stockLeft(), resting, 0.5);
}

// The device's name becomes the end of each test's name, so it must be unique and made up only of
// characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(, ManagementView, testing::ValuesIn(kDevices),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Tovrane::Testing

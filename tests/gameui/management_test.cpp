/*
 * Checks the management screen by doing what a player does: buying, selling, dragging things
 * between the shop, the stock and the squad cards, and answering the dialogs that follow. The
 * fixture opens the game and clears its squads, stock and recruits, leaving a million in cash, so
 * that counts and sums start from known values. Where a purchase or sale asks for an answer, the
 * test gives it with ok() or cancel(). Results are read from the cards, the stock rows and the
 * lists of the game.
 */
#include <algorithm>
#include <set>

#include "citymap/city_data.hpp"
#include "core/services/wendrax_manager.hpp"
#include "gameui/management/tag_look.hpp"
#include "gameui/management_fixture.hpp"

namespace Tovrane::Testing {
namespace {

using Kind = Slot::Kind;
using Panel = Stock::Panel;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Management : public ManagementFixture {
protected:
    static constexpr int kCash = 1'000'000;

    Management() {
        openGame();
        startFromNothing(kCash);
    }

    // Lifts a thing and drops it in one go. A default slot, written as {} by the tests, sends it
    // to the stock. If it cannot be lifted, the assertion returns before the drop, but the calling
    // test goes on.
    static void drag(std::shared_ptr<GameLogicObject> thing, const Slot& slot) {
        ASSERT_TRUE(screen().drag.beginDrag({std::move(thing)}));
        screen().drag.drop(slot);
    }
    static void ok() { box().press(PopUpManager::Button::Confirm); }
    static void cancel() { box().press(PopUpManager::Button::Cancel); }

    template <class Thing>
    static std::shared_ptr<Thing> inStock(std::shared_ptr<Thing> thing) {
        screen().stock.add({thing});
        return thing;
    }
    static auto vehicle(const std::string& id) {
        return inStock(std::make_shared<PoliceVehicleInstance>(vehicleType(id)));
    }
    static auto item(const std::string& id) { return inStock(EquipmentInstance::make(id)); }
    template <class Member>
    static std::shared_ptr<TeamMember> member() {
        return inStock(std::make_shared<Member>());
    }

    // Makes a card with a vehicle and that many officers, in rows counted from 0. The vehicle goes
    // first because it brings the seats, and the officers should not outnumber them; a ve_polcar
    // has two.
    static std::shared_ptr<SquadPanel> policeSquad(const std::string& vehicleId, std::size_t officers) {
        auto card = screen().addEmptySquadLabel();
        drag(vehicle(vehicleId), {Kind::Vehicle, card});
        for (std::size_t row = 0; row < officers; ++row) drag(member<Policeman>(), {Kind::Member, card, row});
        return card;
    }
};

TEST_F(Management, TheStockStacksByTypeWithTheNewestOnTop) {
    for (const char* id : {"ve_polcar", "ve_medvan", "ve_polcar", "ve_polcar", "ve_medvan"}) {
        screen().market.buyThis({vehicleType(id)});
    }
    EXPECT_EQ(game().cash, kCash - 3 * vehicleType("ve_polcar")->price - 2 * vehicleType("ve_medvan")->price);
    // Five purchases of two types, three cars and two vans, make two rows, and the van's, opened
    // last, is on top.
    const auto rows = screen().stock.owned(Panel::Vehicles);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(std::pair(rows[0].tag.rowKey(), rows[0].count), std::pair(std::string("ve_medvan"), 2));
    EXPECT_EQ(rows[1].count, 3);

    screen().market.buyThis({equipmentType("e_vest")});
    EXPECT_EQ(screen().stock.activePanel, Panel::Equipment);
}

TEST_F(Management, AFillPutsEachStockRowOnTopAsItComesAndOpensItsPanel) {
    const auto keys = [](Panel panel) {
        std::vector<std::string> rows;
        for (const auto& row : screen().stock.owned(panel)) rows.push_back(row.tag.rowKey());
        return rows;
    };
    game().unassignedEquipent = {EquipmentInstance::make("e_pistol"), EquipmentInstance::make("e_vest")};
    game().unassignedVehicle = {std::make_shared<PoliceVehicleInstance>(vehicleType("ve_polcar")),
                                std::make_shared<PoliceVehicleInstance>(vehicleType("ve_medvan"))};
    // Set to a third panel, so that the fill has to be what changes it. Vehicles are filled in
    // after equipment, and the last panel to receive something stays open.
    screen().stock.activePanel = Panel::Staff;
    screen().fillScreen();
    EXPECT_THAT(keys(Panel::Equipment), ElementsAre("e_vest", "e_pistol"));
    EXPECT_THAT(keys(Panel::Vehicles), ElementsAre("ve_medvan", "ve_polcar"));
    EXPECT_EQ(screen().stock.activePanel, Panel::Vehicles);

    game().unassignedVehicle.clear();
    screen().fillScreen();
    EXPECT_EQ(screen().stock.activePanel, Panel::Equipment);

    // With nothing coming into the stock, the panel stays, across a duty too.
    game().unassignedEquipent.clear();
    screen().stock.activePanel = Panel::Buildings;
    screen().clearScreen();
    screen().fillScreen();
    EXPECT_EQ(screen().stock.activePanel, Panel::Buildings);
}

TEST_F(Management, APurchaseNeedsTheWholePriceAndADroppedOneNeedsAnOk) {
    const auto car = vehicleType("ve_polcar");
    const auto card = screen().addEmptySquadLabel();
    // One short of the price is refused at once; the exact price, tried below, is enough and
    // leaves 0.
    game().cash = car->price - 1;
    drag(car, {Kind::Vehicle, card});
    EXPECT_THAT(box().popUpText, HasSubstr("cannot afford"));
    ok();

    game().cash = car->price;
    drag(car, {Kind::AllResources});
    cancel();
    // Dropping the offer where it came from is no purchase, so no dialog opens.
    drag(car, {Kind::Market});
    EXPECT_FALSE(box().alertPanel);
    EXPECT_EQ(game().cash, car->price);

    drag(car, {Kind::Vehicle, card});
    EXPECT_THAT(box().popUpText, HasSubstr(car->name));
    ok();
    EXPECT_EQ(game().cash, 0);
    EXPECT_EQ(card->policeSquad->vehicles.size(), 1);
    EXPECT_THAT(game().unassignedVehicle, IsEmpty());
}

TEST_F(Management, ARecruitIsHiredOnceOntoASeatOrIntoTheReserve) {
    const auto card = policeSquad("ve_polcar", 0);
    const std::shared_ptr<TeamMember> first = std::make_shared<Policeman>();
    const std::shared_ptr<TeamMember> second = std::make_shared<Policeman>();
    first->appearance->sex = "W";
    game().recruitablePoliceman = {second, first};

    drag(first, {Kind::Member, card, 0});
    cancel();
    EXPECT_EQ(screen().stock.offered(Panel::Staff).front().tag.gameLogicObject, first);
    drag(first, {Kind::Member, card, 0});
    ok();
    EXPECT_THAT(card->rows(), ElementsAre(first, nullptr));
    EXPECT_EQ(card->policeSquad->getVoiceId(), "voice3");

    drag(second, {Kind::AllResources});
    ok();
    // A second try for somebody already hired does nothing: the cash below is lowered by each
    // price once.
    screen().market.buyThis({second});
    EXPECT_THAT(game().recruitablePoliceman, IsEmpty());
    EXPECT_THAT(game().unassignedPoliceman, ElementsAre(second));
    EXPECT_EQ(game().cash, kCash - first->price - second->price);
    EXPECT_EQ(tagLook(DragableTag{second})["icon"].toString(), "");
    EXPECT_FALSE(wasLogged("DEFAULT getSprite"))
        << "a member's tag draws a portrait, and asks for no picture";
}

TEST_F(Management, RowsFollowTheSeatsAndNobodyLosesTheirRow) {
    const auto card = policeSquad("ve_polcar", 2);
    const auto crew = card->rows();
    // Without a vehicle there are no seats, yet the two officers keep their rows. The bike brings
    // one seat, so both still stay and the card complains of too many.
    drag(card->policeSquad->vehicles[0], {});
    EXPECT_EQ(card->warningKey(), "management.squadLabel.no_veh");
    drag(vehicle("ve_polbike"), {Kind::Vehicle, card});
    EXPECT_EQ(card->rows(), crew);
    EXPECT_EQ(card->warningKey(), "management.squadLabel.tooManyPol");

    drag(crew[0], {});
    EXPECT_THAT(card->rows(), ElementsAre(crew[1]));
    // The one seat is taken by now, so this drop changes nothing in the squad and the officer ends
    // in the reserve.
    drag(crew[0], {Kind::Member, card, 0});
    drag(crew[1], {});
    EXPECT_THAT(card->rows(), ElementsAre(nullptr));
    EXPECT_THAT(game().unassignedPoliceman, ElementsAre(crew[0], crew[1]));
}

TEST_F(Management, EquipmentMustFitAndTravelsWithItsWearer) {
    const auto from = policeSquad("ve_polcar", 1);
    const auto to = policeSquad("ve_polcar", 0);
    const auto officer = from->memberIn(0);
    const auto pistol = item("e_pistol");
    const auto extinguisher = item("e_exting");
    const auto spare = item("e_pistol");
    const auto compressor = item("e_chestcomp");
    // The compressor does not suit police; the pistol would, but row 1 has nobody in it. Both
    // drops get the same answer.
    for (const auto& [thing, row] : {std::pair(compressor, 0u), std::pair(pistol, 1u)}) {
        drag(thing, {Kind::Equipment1, from, row});
        EXPECT_THAT(box().popUpText, HasSubstr("another service"));
        ok();
    }

    // Placed in the second slot by name. The extinguisher, dropped on the member, then finds the
    // first one free, and the spare finds none and goes to the stock.
    drag(pistol, {Kind::Equipment2, from, 0});
    drag(extinguisher, {Kind::Member, from, 0});
    drag(spare, {Kind::Member, from, 0});
    drag(officer, {Kind::Member, to, 1});
    EXPECT_THAT(officer->carried(), ElementsAre(extinguisher, pistol));
    EXPECT_EQ(pistol->assignedToPoliceman, officer.get());
    EXPECT_THAT(from->policeSquad->members, IsEmpty());
    EXPECT_THAT(game().unassignedEquipent, ElementsAre(compressor, spare));

    drag(pistol, {});
    drag(equipmentType("e_vest"), {Kind::Equipment2, to, 1});
    ok();
    EXPECT_TRUE(officer->hasVest());
    drag(officer, {});
    EXPECT_THAT(officer->carried(), IsEmpty());
    // A member going into the reserve gives up what they carry: extinguisher and vest join the
    // compressor, the spare and the pistol, which makes 5.
    EXPECT_EQ(game().unassignedEquipent.size(), 5);
}

TEST_F(Management, ASaleBringsHalfAndACancelledOneEndsInTheStock) {
    // An odd price shows the rounding: half of 2001 is 1000.5, and 1000 is paid.
    vehicleType("ve_polcar")->price = 2001;
    const auto card = policeSquad("ve_polcar", 1);
    const auto car = card->policeSquad->vehicles[0];
    drag(car, {Kind::Market});
    EXPECT_TRUE(box().showSaleWindow && box().slot);
    // Cancelling does not put the car back in the squad: it goes to the stock, from where it is
    // sold next.
    cancel();
    EXPECT_THAT(card->policeSquad->vehicles, IsEmpty());
    screen().market.sell({car});
    EXPECT_THAT(box().popUpText, HasSubstr(car->ofType->name + " for $1000"));
    ok();
    EXPECT_THAT(game().unassignedVehicle, IsEmpty());

    const auto bystander = member<Medic>();
    drag(item("e_pistol"), {Kind::Member, card, 0});
    drag(card->memberIn(0), {Kind::Market});
    ok();
    EXPECT_THAT(game().unassignedPoliceman, ElementsAre(bystander));
    EXPECT_EQ(game().unassignedEquipent.size(), 1);
    // The member brought nothing, so the sum is that of the car alone. The pistol was not sold
    // along with its wearer but went to the stock.
    EXPECT_EQ(game().cash, kCash + 1000);
}

TEST_F(Management, ASaleByARowsButtonTellsWhetherTheRowGoes) {
    const auto first = item("e_pistol");
    const auto second = item("e_pistol");
    drag(vehicle("ve_polcar"), {Kind::Market});
    ok();
    EXPECT_FALSE(wasLogged("On sell"));

    // Both pistols share a row. Selling the first leaves the row with one, selling the second
    // removes it, and each case logs its own line.
    screen().market.sellThis({first});
    ok();
    EXPECT_TRUE(wasLogged("On sell and delete one from the stack!"));
    screen().market.sellThis({second});
    cancel();
    EXPECT_FALSE(wasLogged("On sell and destroy!"));
    screen().market.sellThis({second});
    ok();
    EXPECT_TRUE(wasLogged("On sell and destroy!"));
    EXPECT_THAT(game().unassignedEquipent, IsEmpty());
}

TEST_F(Management, EachDropOfEquipmentOnAMemberIsLogged) {
    const auto card = policeSquad("ve_polcar", 1);
    const auto pistol = item("e_pistol");
    const auto vest = item("e_vest");
    // Runs in order, and the drops build on one another: the third and fourth first take back a
    // thing that an earlier one gave.
    const struct {
        std::function<void()> drop;
        const char* line;
    } drops[]{
        {[&] {
             drag(pistol, {Kind::Member, card, 0});
         },
         "ON DROP EQUIPMENT1!"},
        {[&] {
             drag(vest, {Kind::Member, card, 0});
         },
         "ON DROP EQUIPMENT2!"},
        {[&] {
             drag(pistol, {});
             drag(pistol, {Kind::Equipment1, card, 0});
         },
         "OnDrop= EquipmentInstance"},
        {[&] {
             drag(vest, {});
             drag(equipmentType("e_vest"), {Kind::Equipment2, card, 0});
             ok();
         },
         "OnDrop= EquipmentType"},
    };
    for (const auto& [drop, line] : drops) {
        EXPECT_FALSE(wasLogged(line));
        drop();
        EXPECT_TRUE(wasLogged(line));
    }
    EXPECT_TRUE(card->memberIn(0)->hasVest());
}

TEST_F(Management, APersonsTooltipIsNarrowAndWiderForTheInjured) {
    const auto officer = std::make_shared<Policeman>();
    for (const auto& [health, width] : {std::pair(100.f, 150), std::pair(99.5f, 210)}) {
        officer->fighter->healthPoints = health;
        EXPECT_EQ(tagLook({officer})["tooltipWidth"].toInt(), width) << health;
    }
    EXPECT_EQ(tagLook({vehicleType("ve_polcar")})["tooltipWidth"].toInt(), 0);
}

TEST_F(Management, ASaveInTheMiddleOfADragLosesNothing) {
    const auto card = policeSquad("ve_polcar", 1);
    const std::string before = game().toXml();
    // Lifted and not dropped, so the member is between squad and stock when the screen is left.
    // The game must still be written with them in the place they came from.
    ASSERT_TRUE(screen().drag.beginDrag({card->memberIn(0)}));
    GameManager::instance->QuitManagement();
    EXPECT_EQ(game().toXml(), before);
    step();
    EXPECT_FALSE(screen().drag.tagBeingDragged());
}

TEST_F(Management, TheInjuredLeaveTheirSquadAndCannotBePickedUp) {
    const auto crew = policeSquad("ve_polcar", 2)->rows();
    crew[0]->fighter->healthPoints = 99.5f;
    screen().fillScreen();
    // The healthy officer moves up to row 0 and leaves the empty seat at the end. The card is
    // fetched anew after the fill.
    EXPECT_THAT(screen().cards()[0]->rows(), ElementsAre(crew[1], nullptr));
    EXPECT_THAT(game().unassignedPoliceman, ElementsAre(crew[0]));
    EXPECT_FALSE(screen().drag.beginDrag({crew[0]}));
}

TEST_F(Management, DisbandingReturnsEverythingAndNumbersTheRestAnew) {
    const auto first = policeSquad("ve_polcar", 2);
    const auto named = policeSquad("ve_polcar", 0);
    const auto last = policeSquad("ve_polcar", 0);
    named->renameTeam("Hawk");
    named->renameTeam("");
    screen().removeSquad(first);
    EXPECT_EQ(named->title(), "Hawk");
    // Third before, second now: numbers follow the place among the squads that are left, while a
    // given name is kept, even after a try to rename it to nothing.
    EXPECT_EQ(last->title(), "Squad 2");
    EXPECT_EQ(game().squads.size(), 2);
    EXPECT_EQ(game().unassignedVehicle.size(), 1);
    EXPECT_EQ(game().unassignedPoliceman.size(), 2);
}

TEST_F(Management, TheSquadsTakeTheOrderOfTheCards) {
    // Elements of a braced list are evaluated from left to right, so the cards are made in this
    // order.
    const auto cards = {policeSquad("ve_polcar", 1), policeSquad("ve_medvan", 0),
                        policeSquad("ve_polcar", 0)};
    std::ranges::reverse(game().squads);
    screen().setSquadsIndex();
    std::vector<std::shared_ptr<PoliceSquad>> inCardOrder;
    for (const auto& card : cards) inCardOrder.push_back(card->policeSquad);
    EXPECT_EQ(game().squads, inCardOrder);
}

TEST_F(Management, OnlyValidationWritesOrWipesAFaultOnACard) {
    Preferences::validateTeams = true;
    const auto good = policeSquad("ve_polcar", 1);
    const auto unmanned = policeSquad("ve_polcar", 0);
    const auto mixed = policeSquad("ve_polcar", 1);
    const auto empty = screen().addEmptySquadLabel();
    drag(member<Medic>(), {Kind::Member, mixed, 1});
    // The key follows the squad at once, while the text and the red mark wait for validation.
    EXPECT_EQ(unmanned->warningKey(), "management.squadLabel.no_pol");
    EXPECT_FALSE(unmanned->markedRed() || mixed->markedRed() || empty->markedRed());

    EXPECT_FALSE(screen().validateTeams());
    EXPECT_EQ(unmanned->warning(), "management.squadLabel.no_pol");
    EXPECT_EQ(mixed->warning(), "management.squadLabel.memberType");
    EXPECT_EQ(empty->warning(), "management.squadLabel.emptyTeam");
    EXPECT_FALSE(good->markedRed());

    // Mending a squad leaves what was written until the next validation.
    drag(member<Policeman>(), {Kind::Member, unmanned, 0});
    drag(mixed->memberIn(1), {});
    EXPECT_EQ(unmanned->warning(), "management.squadLabel.no_pol");
    EXPECT_EQ(mixed->warning(), "management.squadLabel.memberType");
    // Still false because of the empty team, but the mended squads lose their marks.
    EXPECT_FALSE(screen().validateTeams());
    EXPECT_FALSE(unmanned->markedRed() || mixed->markedRed());
    EXPECT_EQ(empty->warning(), "management.squadLabel.emptyTeam");

    // Switched off, validation passes even with an empty team, and the old text is left standing.
    Preferences::validateTeams = false;
    EXPECT_TRUE(screen().validateTeams());
    EXPECT_EQ(empty->warning(), "management.squadLabel.emptyTeam");
}

TEST_F(Management, ABuildingOfferShowsTheCatalogueInEnglishAndTranslationsElsewhere) {
    const DragableTag station{GameContent::instance->getInfastructureTypeById("i_station")};
    EXPECT_EQ(rowTitle(station), "Police Department");
    EXPECT_EQ(rowDetail(station), "");
    EXPECT_EQ(tagLook(station)["tooltip"].toString(), "");

    // The language is shared by the whole program, so it is set back at the end. The checks in
    // between use EXPECT, which lets the test reach that line even if one fails.
    WendraxManager::setCurrentLocSet("de-DE");
    EXPECT_EQ(rowTitle(station), "Polizeiwache");
    EXPECT_EQ(rowDetail(station), "") << "no language describes a building";
    WendraxManager::setCurrentLocSet("en-US");
}

TEST_F(Management, ABuildingJoinsTheGameOnlyOnceItHasAPlace) {
    const auto shop = screen().stock.offered(Panel::Buildings);
    ASSERT_EQ(shop.size(), 3);
    const std::size_t before = game().infrastructure.size();
    // Buying closes the screen so that a place can be chosen; until then the building is not in
    // the game.
    screen().market.buyThis(shop[0].tag);
    EXPECT_FALSE(screen().isShown());
    EXPECT_EQ(game().infrastructure.size(), before);
    screen().doNotBuyThis();
    screen().putInfrastructureAt({50, 50});
    EXPECT_EQ(game().infrastructure.size(), before);
    EXPECT_EQ(game().cash, kCash - shop[0].tag.gameLogicObject->price);

    screen().market.buyThis(shop[0].tag);
    screen().putInfrastructureAnywhere();
    // Comes too late to undo anything: the building already has its place.
    screen().doNotBuyThis();
    ASSERT_EQ(game().infrastructure.size(), before + 1);
    const InfrastructureInst& built = *game().infrastructure.back();
    // A position that is its own nearest point on the road graph lies on a road.
    EXPECT_EQ(CityData::instance->roadGraph.nearestPosition(built.position), built.position);
    EXPECT_NEAR(GameManager::instance->latLonToVect(built.lat, built.lon).y, built.position.y, 0.05);
    EXPECT_EQ(GameManager::instance->infastructureList.size(), before + 1);
    EXPECT_TRUE(screen().isShown());
}

TEST_F(Management, TheMusicDrawsFromItsClipsAndTheNorthernCitiesOne) {
    MenuAudio music;
    music.managementClips = {"Audio/Music/Management1"};
    music.start();
    EXPECT_THAT(music.managementClips,
                ElementsAre("Audio/Music/Management1", "Audio/Music/ManagementTrennhal"));
    std::set<std::string> played;
    // A clip is drawn at each fade-in, so the loop runs until both have been heard and gives up
    // after 50 draws.
    for (int draw = 0; draw < 50 && played.size() < 2; ++draw) {
        music.fadeout();
        music.fadein();
        ASSERT_TRUE(music.managementAudioSource.isPlaying());
        played.insert(music.managementAudioSource.clip()->name);
    }
    EXPECT_EQ(played.size(), 2);
}

}  // namespace
}  // namespace Tovrane::Testing

/*
 * Checks the game's content: the catalogues of vehicles, equipment and buildings, the shop offers,
 * the conversation pools and the city name read from a map. The tests share the catalogues behind
 * content(), and some replace static state, such as the language or the pack query, to force a
 * case. Catalogue sizes are written as literals, so a row added to a table needs its number
 * changed here too.
 */
#include <set>

#include "core/model/team_member.hpp"
#include "core/model/xml_record.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/text.hpp"
#include "support/city_game_test.hpp"

namespace Tovrane {
namespace {

using testing::Contains;
using testing::Not;

using GameContentTest = Testing::CityGameTest;

TEST_F(GameContentTest, EveryTypeHasItsTextsAndAPictureOfItsOwn) {
    // One set serves all three catalogues, so a vehicle and a building with the same picture are
    // caught as well. It holds the picture's text and not its path, so a duplicate under another
    // file name also fails.
    std::set<std::string> pictures;
    const auto check = [&](const auto& catalogue, std::size_t size, bool described) {
        EXPECT_EQ(catalogue.size(), size);
        for (const auto& [id, type] : catalogue) {
            EXPECT_NE(type->getName(), "") << id;
            if (described) {
                EXPECT_THAT(type->getTooltip(), testing::ContainsRegex("^[A-Z]")) << id;
            }
            EXPECT_TRUE(pictures.insert(Engine::resources().text(type->getSprite())).second) << id;
        }
    };
    check(content().allTypeVehicle, 28, true);
    check(content().allTypeEquipent, 26, true);
    // In English a building has only the name that the catalogue gives it.
    check(content().allTypeInfrastructure, 4, false);
}

TEST_F(GameContentTest, NoBuildingIsDescribedInAnyLanguage) {
    for (const char* language : {"en-US", "de-DE", "jp-JP"}) {
        WendraxManager::setCurrentLocSet(language);
        // The same type objects are asked again after each switch, so names and tooltips have to
        // follow the current language.
        for (const auto& [id, type] : content().allTypeInfrastructure) {
            EXPECT_EQ(type->getTooltip(), "") << language << " " << id;
            EXPECT_NE(type->getName(), "") << language << " " << id;
        }
    }
}

TEST_F(GameContentTest, TypesMadeBareOrWithoutAPictureHaveTheirDefaults) {
    EXPECT_EQ(EquipmentType().bonus, "none");
    // A type built by hand falls back to the default picture, while one from the table has a
    // picture under its own id.
    EXPECT_EQ(EquipmentType("e_new", "", 1, "none", 0, 1).getSprite(), "Icons/Equipment/default");
    EXPECT_EQ(content().getEquipmentTypeById("e_vest")->getSprite(), "Icons/Equipment/e_vest");

    const auto van = content().getVehicleTypeById("ve_polvan");
    EXPECT_EQ(van->getColor(), Color{}) << "the table gives no colour";
    // Compares addresses: getBuff has to hand out the bonus field itself and not a copy.
    EXPECT_EQ(&van->getBuff(), &van->bonus);

    // Checked as absent first, so the line found afterwards must come from the call in between,
    // which goes through the GameLogicObject side of a Policeman.
    EXPECT_FALSE(wasLogged("DEFAULT getSprite"));
    EXPECT_EQ(static_cast<const GameLogicObject&>(Policeman()).getSprite(), "");
    EXPECT_TRUE(wasLogged("DEFAULT getSprite"));
}

TEST_F(GameContentTest, EveryVehicleHasAReasonToBeBought) {
    const auto vehicles = content().allTypeVehicle.values();
    for (const auto& one : vehicles) {
        EXPECT_GE(one->teammembersSeats, 1) << one->id;
        for (const auto& other : vehicles) {
            // One vehicle outdoes another of its type when it costs no more and is at least as
            // good in each compared value. Ties count, so two equal rows beat each other and both
            // fail. Flight and bonus matter only if the weaker one has them: a ground vehicle with
            // bonus "none" can be outdone by a flyer with a different bonus.
            const bool outdone =
                other != one && other->type == one->type && other->price <= one->price &&
                other->maxSpeed >= one->maxSpeed && other->teammembersSeats >= one->teammembersSeats &&
                other->criminalsSeats >= one->criminalsSeats &&
                other->placesInjuried >= one->placesInjuried && other->armour >= one->armour &&
                (other->flies() || !one->flies()) && (one->bonus == "none" || other->bonus == one->bonus);
            EXPECT_FALSE(outdone) << other->id << " beats " << one->id << " in everything";
        }
    }
    // Upkeep takes no part in the comparison above; this van's has to stay below zero.
    EXPECT_LT(content().getVehicleTypeById("ve_armyvan")->upkeep, 0);
}

TEST_F(GameContentTest, BadVehicleRowStopsTheTableAndKeepsTheRowsBefore) {
    const std::string row =
        R"(<v id="ID" armour="0" placesCriminals="0" placesPolice="1" placesInjuried="0" maxInTeam="1"
        speed="1.5" acceleration="1" speedmodif="1" visibility="1" patrols="yes" price="99" upkeep="0"/>)";
    for (const char* fault : {"", "speed=\"fast\""}) {
        // Empties the table so that the size of 1 below counts the good row of this round and
        // nothing from before.
        content().allTypeVehicle.clear();
        // The good row comes first and the faulty one second, since the test is about rows read
        // before the error. The fault takes the place of the second row's speed attribute.
        const std::string table = "<t><vehicleTypes>" + Text::replaceAll(row, "ID", "good") +
                                  Text::replaceAll(row, "speed=\"1.5\"", fault) + "</vehicleTypes></t>";

        EXPECT_THROW(content().loadVehicles(table), XmlError);

        EXPECT_EQ(content().allTypeVehicle.size(), 1);
        EXPECT_EQ(content().getVehicleTypeById("good")->maxSpeed, 1.5f);
        // The row says "yes", which the loader neither reads as true nor rejects.
        EXPECT_FALSE(content().getVehicleTypeById("good")->patrols);
    }
}

TEST_F(GameContentTest, ShopsOfferTheCitysItemsAndThoseOfThePacks) {
    game().buyableEquipent = {"e_pistol", "e_defuse"};
    game().buyableVehicle = {"ve_polcar"};

    // The city's own list has two items, so the rest of the 16 come from packs. In the same way
    // ve_swatvan is offered without being in the city's list, while ve_polvan comes from neither
    // side.
    EXPECT_EQ(content().getUnlockedEquipment().size(), 16);
    EXPECT_THAT(content().getUnlockedVehicles(), testing::IsSupersetOf({"ve_polcar", "ve_swatvan"}));
    EXPECT_THAT(content().getUnlockedVehicles(), Not(Contains("ve_polvan")));
}

TEST_F(GameContentTest, CallPoolsGrowWithEveryRequestAndTakeWhatThePacksHold) {
    // The first request runs with no pack query set and still has to work.
    GameContent::packHolds = nullptr;
    const auto pool = content().getAllGenerableConversations();
    GameContent::packHolds = [](GameContent::Pack pack, const std::string& id) {
        return pack == GameContent::Pack::Trennhal && id != "gensearch";
    };

    // Both requests return the same pool, so the pointer taken earlier sees it grow. Repeats are
    // kept: after two requests gen12 is in it four times.
    EXPECT_EQ(content().getAllGenerableConversations(), pool);
    EXPECT_EQ(pool->size(), 38 + 4);
    EXPECT_THAT(*pool, Contains("gen12").Times(4));
    EXPECT_THAT(*content().getAllGenerableOnceConversations(),
                testing::AllOf(Contains("ch1search"), Not(Contains("mia3snake"))));
}

TEST_F(GameContentTest, CityIsNamedInTheBestLanguageThatItsMapHas) {
    WendraxManager::_locSet = "de-DE";
    const std::string local = R"(<tag k="name" v="Praha"/>)";
    const std::string english = R"(<tag k="name:en" v="Prague"/>)";
    const std::string german = R"(<tag k="name:de" v="Prag"/>)";
    // The current language comes first, then English, then the plain name: Prag, else Prague, else
    // Praha. A tag after the closing city element does not count. A city without a name, a
    // document that breaks off and text that is no XML all give no name instead of an exception.
    const std::pair<std::string, std::optional<std::string>> maps[]{
        {"<map><city>" + local + english + german + "</city></map>", "Prag"},
        {"<map><city>" + local + english + "</city>" + german + "</map>", "Prague"},
        {"<map><city>" + local + "</city></map>", "Praha"},
        {"<map><city/></map>", std::nullopt},
        {"<map><city>" + local, std::nullopt},
        {"not a map", std::nullopt},
    };
    for (const auto& [map, name] : maps) {
        // One path is rewritten for each case, so a name remembered from an earlier case would
        // fail the check.
        Files::write(mapFilePath("1"), map);
        EXPECT_EQ(GameContent::getLocalizedName("1"), name) << map;
    }

    Files::write(mapFilePath("1"), maps[1].first);
    EXPECT_EQ(GameContent::getValueFromXML(mapFilePath("1"), "name:en"), "Prague");
    EXPECT_EQ(GameContent::getValueFromXML(mapFilePath("1"), "name:de"), std::nullopt) << "outside the city";

    EXPECT_EQ(GameContent::getLocalizedName("missing"), std::nullopt);
    EXPECT_TRUE(wasLogged("\"missing\" has no name"));
    Files::write(mapFilePath("1"), maps[0].first);
    // The map just written gives "Prag" under its plain id, so the empty result comes from the
    // form of this id and not from the content.
    EXPECT_EQ(GameContent::getLocalizedName("../Maps/1"), std::nullopt);
}

}  // namespace
}  // namespace Tovrane

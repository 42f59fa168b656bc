/*
 * Reads small map files with readCityMap and checks both the CityMap that results and the failures
 * that are reported. One sound map, kMap, serves all the tests; damaged variants are made from it
 * by swapping a piece of text or cutting it short. RoadGraph and PathSearch are then run on the
 * result, so the tests also cover what a route search sees. Expected numbers follow from kMap,
 * whose borders are latitude 50 to 60 and longitude 10 to 20.
 */
#include "citymap/map/map_reader.hpp"

#include "citymap/map/city_map.hpp"
#include "citymap/map/road_graph.hpp"
#include "engine/files.hpp"
#include "engine/path_search.hpp"
#include "support/game_test.hpp"

#include <gmock/gmock.h>

namespace Tovrane {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The attributes' names are arbitrary, and the nodes are out of order, on purpose.
const std::string kMap = R"(<anything>
<city><node id="77" version="1.1mob"/><tag k="population" v="ca. 1 234"/><tag k="name" v="Łódź"/></city>
<waynodes n="4" s="50" w="10" e="20" north="60" road_level="2" z_city_level="5">
<node i="1" a="55" o="15" c="2"><conn c="10" f="ow" t="0"/><conn c="8" t="2"/></node>
<node i="0" a="50.375" o="10.6235" c="1"><conn c="10" t="1"/></node>
<node i="2" a="55" o="17" c="0"/>
<node i="3" a="59" o="19" c="0"/>
</waynodes>
<ways n="2">
<way id="9" l="4" name="Long &amp; Wide" k="2"><nd r="0"/><nd r="1"/></way>
<way l="two" name="Lane" k="2"><nd r="1"/><nd r="2"/></way>
</ways>
<pois n="2">
<group n="1" name="police"><poi i="5" a="55" o="15" name="Station" w="1"/></group>
<group n="2" name="park"><poi i="6" a="51" o="11" name="A" w="x"/><poi i="7" a="52" o="12" name="B" w="2"/></group>
</pois>
</anything>)";

class MapReaderTest : public Testing::GameTest {
protected:
    // The map and the failures are cleared first, so that a test can read several texts in a row
    // without seeing leftovers.
    void read(const std::string& text) {
        map = {};
        failures.clear();
        Files::write(home.path() / "map.xml", text);
        readCityMap(home.path() / "map.xml", map,
                    [this](const std::string& failure) { failures.push_back(failure); });
    }

    // Replaces the first occurrence only, so part must be long enough to hit the intended place. A
    // part that does not occur makes replace throw std::out_of_range.
    void readWith(const std::string& part, const std::string& replacement) {
        read(std::string(kMap).replace(kMap.find(part), part.size(), replacement));
    }

    CityMap map;
    std::vector<std::string> failures;
};

TEST_F(MapReaderTest, ReadsEverySectionByPosition) {
    read(kMap);
    EXPECT_THAT(failures, IsEmpty());

    EXPECT_EQ(map.cityHeaderData.id, "77");
    // The digits are gathered from "ca. 1 234", past the words and the space.
    EXPECT_EQ(map.cityHeaderData.population, 1234);
    EXPECT_EQ(map.cityHeaderData.tags["name"], "Łódź");
    EXPECT_EQ(map.cityHeaderData.roadLevel, 2);
    EXPECT_EQ(map.cityHeaderData.cityLevel, 5);

    // Nodes are stored at their index i, though node 1 comes first in the file. Its connection
    // marked f="ow" costs 30 instead of 10; the plain one keeps its 8.
    EXPECT_THAT(map.wayNodes[1].neighbours, ElementsAre(FieldsAre(0, 30U), FieldsAre(2, 8U)));
    // Node 1 lies on both ways: lanesHere keeps the larger count, 4, while belongsTo names the
    // later way, 1.
    EXPECT_EQ(map.wayNodes[1].lanesHere, 4);
    EXPECT_EQ(map.wayNodes[1].belongsTo, 1);
    // The lane count "two" is no number and falls back to 1.
    EXPECT_THAT(map.ways, ElementsAre(FieldsAre("Long & Wide", 4, ElementsAre(0, 1)),
                                      FieldsAre("Lane", 1, ElementsAre(1, 2))));

    EXPECT_THAT(map.places("police"), ElementsAre(MapPoint{55, 15, 5, "Station", 1}));
    // Neither place gets a road: "x" is no number, and 2 is past the last way, whose index is 1.
    // Both end as -1.
    EXPECT_THAT(map.places("park"), ElementsAre(MapPoint{51, 11, 6, "A", -1}, MapPoint{52, 12, 7, "B", -1}));
    EXPECT_TRUE(wasLogged("incorrect wayid:x"));
}

TEST_F(MapReaderTest, TheLevelsAreKnownByNameAndMayBeMissing) {
    const std::pair<std::string, std::pair<int, int>> cases[]{{"", {0, 0}},
                                                              {R"(z_city_level="5")", {0, 5}},
                                                              {R"(road_level="2")", {2, 0}},
                                                              {R"(other="2" z_city_level="5")", {0, 5}}};
    for (const auto& [attributes, levels] : cases) {
        readWith(R"(road_level="2" z_city_level="5")", attributes);
        EXPECT_EQ(std::pair(map.cityHeaderData.roadLevel, map.cityHeaderData.cityLevel), levels)
            << attributes;
    }
}

TEST_F(MapReaderTest, AnswersQuestionsAboutTheMap) {
    read(kMap);
    // The world is 198 wide and 200 high here, so the middle of the borders lands on (99, 100).
    // toWorld takes latitude first but returns x first; toLonLat returns longitude first.
    EXPECT_EQ(map.toWorld(55, 15), (Vec2{99, 100}));
    EXPECT_EQ(map.toLonLat(198, 200), (Vec2{20, 60}));
    EXPECT_TRUE(map.isInBorders(55, 10.001));
    // The border itself is outside: longitude 10 fails where 10.001 passes.
    EXPECT_FALSE(map.isInBorders(55, 10));
    EXPECT_EQ(map.getWayNameFor(50, 10), "Long & Wide");
    // Node 3 is at exactly this spot but on no way, so the search goes on to node 2, which lies on
    // Lane.
    EXPECT_EQ(map.getWayNameFor(59, 19), "Lane") << "the nearest node has no road";
    EXPECT_EQ(map.getThickestRoad(map.wayNodes[2]), 1);
}

TEST_F(MapReaderTest, TheGraphIsDirectedAndItsPositionsAreCutToThousandths) {
    read(kMap);
    const RoadGraph graph(map);
    // Node 0 has longitude 10.6235, so x is 0.06235 * 198 = 12.3453, cut to 12.345; y is 0.0375 *
    // 200 = 7.5.
    EXPECT_EQ(graph.position(0), (Vec2{12.345f, 7.5f}));
    Engine::PathSearch search;
    // The way from 0 to 2 costs 10 + 8. Back from 1 to 0 the other connection counts, with 30, and
    // node 2 has no connection at all, so no path leaves it.
    EXPECT_EQ(search.find(graph, 0, 2).cost, 18U);
    EXPECT_EQ(search.find(graph, 1, 0).cost, 30U);
    EXPECT_THAT(search.find(graph, 2, 0).points, IsEmpty());
}

// A map made by other code than the reader may hold one; the graph leaves it out.
TEST_F(MapReaderTest, TheGraphLeavesOutAConnectionToANodeTheMapLacks) {
    read(kMap);
    map.wayNodes[0].neighbours.push_back({static_cast<int>(map.wayNodes.size()), 1});
    map.wayNodes[0].neighbours.push_back({-1, 1});
    // Taken after the two bad connections were added, hence the subtraction.
    const auto before = map.wayNodes[0].neighbours.size() - 2;
    const RoadGraph graph(map);
    EXPECT_EQ(graph.edgesFrom(0).size(), before);
    EXPECT_TRUE(wasLogged("incorrect to id!! 4"));
    EXPECT_TRUE(wasLogged("incorrecto to id!! 4"));
}

TEST_F(MapReaderTest, AConnectionToNoNodeIsLeftOutAndIsNoFailure) {
    expectError("Wrong conn from 1to: 12");
    readWith(R"(f="ow" t="0")", R"(t="12")");
    // A bad connection is logged as an error but not passed to the failure callback, and the
    // node's other connection survives.
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_THAT(map.wayNodes[1].neighbours, ElementsAre(FieldsAre(2, 8U)));
    EXPECT_EQ(map.getThickestRoad(map.wayNodes[1]), 4);
}

TEST_F(MapReaderTest, ReportsEachKindOfDamageOnceAndGoesOnWhereItCan) {
    struct Damage {
        std::string part;
        std::string replacement;
        std::string failure;
        bool reachesThePlaces;
    };
    // The first eight cases end the reading, so the last group, "park", never arrives. The last
    // four concern a single entry; it is reported and reading goes on to the places.
    const Damage cases[]{
        {R"(e="20")", R"(e="10")", "no size", false},
        {R"(e="20")", R"(e="5")", "no size", false},
        {R"(s="50")", R"(s="nan")", "not a valid number", false},
        {R"(n="4")", R"(n="2000000000")", "cannot hold", false},
        {R"(n="4")", R"(n="5")", "ends too early", false},
        {R"(<ways n="2">)", R"(<ways n="-1">)", "cannot hold", false},
        {R"(i="5" a="55")", R"(i="5" a="5,5")", "not a valid number", false},
        {"</city>", "</town>", "mismatched tag", false},
        {R"(i="2")", R"(i="-2")", "no node -2", true},
        {R"(c="8" t="2")", R"(c="8")", "attribute is missing", true},
        {R"(<nd r="0"/>)", R"(<nd r="4"/>)", "no node 4", true},
        {R"(Wide" k="2")", R"(Wide" k="many")", "not a valid number", true},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.replacement);
        readWith(damage.part, damage.replacement);
        EXPECT_THAT(failures, ElementsAre(HasSubstr(damage.failure)));
        ASSERT_EQ(map.POIs.contains("park"), damage.reachesThePlaces);
        if (damage.reachesThePlaces) {
            // Damage to a way must not shift the indices of the ways after it, or the station
            // would point at the wrong road.
            EXPECT_EQ(map.ways.at(map.places("police")[0].wayidx).name, "Lane");
        }
    }
}

TEST_F(MapReaderTest, AFileCutAnywhereBeforeItsLastPlaceFailsAndLeavesAUsableMap) {
    // Lengths grow in steps of 13 bytes, starting with an empty file. Each cut must give exactly
    // one failure.
    for (std::size_t length = 0; length < kMap.rfind("<poi "); length += 13) {
        read(kMap.substr(0, length));
        ASSERT_EQ(failures.size(), 1U) << length;
        // The result does not matter; the search only has to cope with whatever nodes were read
        // before the cut, even none.
        Engine::PathSearch().findBetween(RoadGraph(map), {0, 0}, {150, 100});
    }
}

TEST_F(MapReaderTest, OpensNoExternalEntity) {
    Files::write(home.path() / "secret.xml", R"(<tag k="secret" v="1"/>)");
    std::string text = kMap;
    text.insert(text.find("</city>"), "&outside;");
    // If the entity were expanded, its tag would land inside the city element and show up among
    // the tags. The tag "name" proves that the header was still read.
    read("<!DOCTYPE anything [<!ENTITY outside SYSTEM \"" + (home.path() / "secret.xml").string() + "\">]>" +
         text);
    EXPECT_TRUE(map.cityHeaderData.tags.contains("name"));
    EXPECT_FALSE(map.cityHeaderData.tags.contains("secret"));
}

}  // namespace
}  // namespace Tovrane

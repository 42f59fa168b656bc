/*
 * Draws a small town in squares, has the builder write its map files under `home`, and reads them
 * back with `loadMap`, so the checks see the stored result and not the builder's own data. `build`
 * must run before `nodeNear`, `costPerMetre` and `colourAt`, which read the `map` and `picture` it
 * fills. The later tests leave the drawn town aside and load practice maps, or extracts from a
 * folder.
 */
#include "mapservice/campaign_cities.hpp"
#include "mapservice/extract_city.hpp"
#include "mapservice/osm_document.hpp"
#include "mapservice/practice_map.hpp"
#include "support/game_test.hpp"

#include <QImage>

namespace Tovrane::Testing {
namespace {

using namespace MapService;
using namespace testing;
using Spot = OsmDocument::Spot;

constexpr QRgb kLand = 0xff141b24;
constexpr QRgb kPark = 0xff15291f;
constexpr QRgb kWater = 0xff0a2236;

class Builder : public GameTest {
protected:
    /// Builds `town`, and loads the map as the game would.
    void build(int pictureSize = 0, ExtractOrder order = {}) {
        // The file's stem becomes the city's id unless the order brings one, hence the `test-town`
        // expected below.
        order.file = home.path() / "test-town.osm";
        Files::write(order.file, town.xml());
        const CityFiles city = buildFromExtract(order, pictureSize);
        city.writeTo(home.path());
        map = loadMap(home.path() / (city.id + ".xml"));
        picture = QImage(QString::fromStdString(home.path() / (city.id + "BCG.png")));
    }

    // Gives the nearest node however far away it is, so a test that needs a node to exist must
    // check the distance too. The reference ends with the next `build`.
    const WayNode& nodeNear(Spot spot) const {
        return *std::ranges::min_element(map.wayNodes, {},
                                         [&](const WayNode& node) { return metresBetween(node, spot); });
    }

    template <class Point>
    static double metresBetween(const Point& point, Spot spot) {
        return distance({point.lat, point.lon}, OsmDocument::at(spot));
    }

    /// Of the connection that leaves the node at `from` most nearly for `towards`.
    double costPerMetre(Spot from, Spot towards) const {
        const WayNode& node = nodeNear(from);
        // Taking the neighbour nearest to `towards` lets a caller name a spot beyond the next
        // crossing: from {0, 0}, {2, 0} picks the connection to {1, 0}.
        const WayConnection connection =
            std::ranges::min(node.neighbours, {}, [&](const WayConnection& candidate) {
                return metresBetween(map.wayNodes[candidate.to], towards);
            });
        const WayNode& next = map.wayNodes[connection.to];
        return connection.cost / distance({node.lat, node.lon}, {next.lat, next.lon});
    }

    QRgb colourAt(Spot spot) const {
        // World y grows northward but picture rows count from the top, hence the `1 -`. In a frame
        // of -5 to 15 with 256 pixels, {14, -3} lies at 0.95 and 0.1, which is column 243 and row
        // 230.
        const Vec2 world = map.toWorld(OsmDocument::at(spot).lat, OsmDocument::at(spot).lon);
        return picture.pixel(
            static_cast<int>(world.x / CityMap::kWidth * static_cast<float>(picture.width())),
            static_cast<int>((1 - world.y / CityMap::kHeight) * static_cast<float>(picture.height())));
    }

    /// The grid's streets span 0 to 10; this shows, and holds the data of, -5 to 15.
    void buildWithSurroundings() {
        town.setBounds({-5, -5}, {15, 15});
        const LatLon low = OsmDocument::at({-5, -5});
        const LatLon high = OsmDocument::at({15, 15});
        // `GeoBox` takes longitude first, `LatLon` latitude: this box is {9.99, 59.995, 10.03,
        // 60.015}.
        build(256, {.box = GeoBox{low.lon, low.lat, high.lon, high.lat}});
    }

    OsmDocument town = OsmDocument::grid(10);
    CityMap map;
    QImage picture;
};

TEST_F(Builder, KeepsTheLargestDrivablePartAndFramesIt) {
    // Nothing but a footway ties this road to the grid, so it is a separate, smaller drivable
    // part.
    town.way({{30, 30}, {31, 30}}, "highway=primary|name=Island Road");
    town.way({{10, 10}, {30, 30}}, "highway=footway|name=Long Walk");
    town.way({{0, 0}, {0.5, 0.5}}, "highway=residential");
    // The tab is a character reference because an XML parser turns a plain one into a space by
    // itself.
    town.way({{1, 1}, {1.5, 1.5}}, "highway=tertiary|lanes=5;2|name=A &amp; &quot;B&quot; &lt;Straße&#9;");
    town.node({5.2, 5.2}, "place=town|name=Test Town|name:pl=Testowo|population=12,345");
    build();

    expectPlayable(map);
    EXPECT_THAT(map.ways, Not(Contains(Field(&Way::name, AnyOf("Island Road", "Long Walk")))));
    EXPECT_THAT(map.ways, Contains(AllOf(Field(&Way::name, "A & \"B\" <Straße "), Field(&Way::lanes, 5))));
    EXPECT_THAT(map.ways[nodeNear({0.5, 0.5}).belongsTo].name, AnyOf("Street 0", "Avenue 0"));
    // Ten squares of about 111.2 metres: the frame leaves out the road at 30.
    EXPECT_NEAR((GeoBox{map.xmin, map.ymin, map.xmax, map.ymax}.widthInMetres()), 1112, 30);
    EXPECT_EQ(map.cityHeaderData.id, "test-town");
    EXPECT_EQ(map.cityHeaderData.population, 12345);
    EXPECT_THAT(Files::read(home.path() / "test-town.xml"),
                AllOf(HasSubstr("Testowo"), HasSubstr("version=\"1.1mob\"")));
}

TEST_F(Builder, CostsFollowTheClassAndTripleAgainstAOneWayStreet) {
    town.way({{0, 0}, {-2, 0}}, "highway=primary");
    town.way({{0, 2}, {-2, 2}}, "highway=primary|oneway=yes");
    // `-1` means one-way against the drawn order, so here leaving town is the dear direction.
    town.way({{0, 4}, {-2, 4}}, "highway=primary|oneway=-1");
    town.way({{0, 6}, {-2, 6}}, "highway=motorway");
    build();

    const double primary = costPerMetre({0, 0}, {-2, 0});
    EXPECT_LT(primary, costPerMetre({0, 0}, {2, 0}) * 0.9);
    EXPECT_NEAR(costPerMetre({-2, 0}, {0, 0}), primary, 0.2);
    EXPECT_NEAR(costPerMetre({0, 2}, {-2, 2}), primary, 0.2);
    // The wrong way costs triple instead of being cut, because `expectPlayable` wants connections
    // to run both ways. The tolerance triples with the cost.
    EXPECT_NEAR(costPerMetre({-2, 2}, {0, 2}), 3 * primary, 0.6);
    EXPECT_NEAR(costPerMetre({0, 4}, {-2, 4}), 3 * primary, 0.6);
    EXPECT_LT(costPerMetre({0, 6}, {-2, 6}), primary * 0.9);
    // The motorway has no `oneway` tag; its class implies it.
    EXPECT_GT(costPerMetre({-2, 6}, {0, 6}), primary * 2);
}

TEST_F(Builder, ThinsOutSpreadsAndSuppliesPlaces) {
    // Most of the stations crowd one corner.
    for (int i = 0; i < 30; ++i) town.node({0.1 * i, 0.1}, fmt::format("amenity=police|name=Post {}", i));
    // One station in each other corner; all three must be among the 5 kept out of 33.
    for (const Spot spot : {Spot{9.1, 9.1}, {9.1, 1.1}, {1.1, 9.1}})
        town.node(spot, "amenity=police|name=Outpost");
    // An outline, so the builder must find a point for it. The crossing {7, 3} is about 17 metres
    // from {7, 3.15}; the limit of 12 below thus demands a road node between crossings.
    town.way({{6.9, 3.1}, {7.1, 3.1}, {7.1, 3.2}, {6.9, 3.1}}, "amenity=hospital|name=General");
    town.node({60, 60}, "amenity=hospital|name=Far Away");
    town.way({{10, 5}, {40, 5}}, "highway=primary|name=Way Out");
    town.setBounds({-1, -1}, {12, 11});
    build();

    EXPECT_EQ(map.places("police").size(), 5u);
    EXPECT_EQ(std::ranges::count(map.places("police"), "Outpost", &MapPoint::name), 3);
    ASSERT_THAT(map.POIs["hospital"], ElementsAre(Field(&MapPoint::name, "General"),
                                                  Field(&MapPoint::name, EndsWith(" Hospital"))));
    EXPECT_LT(metresBetween(map.places("hospital")[0], {7, 3.15}), 12);
    ASSERT_EQ(map.places("fire_station").size(), 2u);
    const MapPoint& first = map.places("fire_station")[0];
    const MapPoint& second = map.places("fire_station")[1];
    EXPECT_GT(distance({first.lat, first.lon}, {second.lat, second.lon}), 400);
    // The primary road crosses the eastern bound at 12, though it ends at 40.
    EXPECT_EQ(map.places("spawnpoint")[0].name, "Way Out");
    EXPECT_LT(metresBetween(map.places("spawnpoint")[0], {12, 5}), 60);
}

TEST_F(Builder, FramesTheBuiltUpPartOfARegion) {
    town.way({{10, 5}, {150, 5}, {300, 5}}, "highway=primary");
    // 302 squares are about 33.6 kilometres, far more than the frame expected below, which must
    // settle on the grid and not on the long road.
    town.setBounds({-1, -1}, {301, 11});
    build();

    expectPlayable(map);
    EXPECT_NEAR((GeoBox{map.xmin, map.ymin, map.xmax, map.ymax}.widthInMetres()), 14'000, 10);
    EXPECT_LT(metresBetween(nodeNear({1, 1}), {1, 1}), 2);
}

TEST_F(Builder, ASingleStraightRoadIsStillAMap) {
    town = {};
    town.way({{0, 0}, {3, 0}}, "highway=residential");
    build(64, {.id = "lane_1", .name = "The Lane"});
    expectPlayable(map);
    EXPECT_EQ(map.cityHeaderData.id, "lane_1");
}

TEST_F(Builder, PicturesLieExactlyUnderTheGraph) {
    town.way({{0, 0}, {1, 1}}, "highway=motorway");
    build(3000);

    const double pixel = 10.1 / 3000;  // squares
    EXPECT_EQ(colourAt({0.5, 0.5}), 0xff7c8da3);
    // Lines near both edges and in the middle, so that a wrong scale shows as well as a shift. 3.5
    // and 7.5 lie between crossings, clear of the streets running the other way.
    for (const double street : {1.0, 5.0, 9.0}) {
        EXPECT_NE(colourAt({3.5, street}), kLand);
        EXPECT_NE(colourAt({street, 7.5}), kLand);
        for (const double aside : {-3 * pixel, 3 * pixel}) {
            EXPECT_EQ(colourAt({3.5, street + aside}), kLand);
            EXPECT_EQ(colourAt({street + aside, 7.5}), kLand);
        }
    }
    EXPECT_THAT(picture.text("Copyright").toStdString(), HasSubstr("OpenStreetMap"));
}

TEST_F(Builder, TheSeaIsRightOfTheCoastlineEvenWithAPieceMissing) {
    // OpenStreetMap draws a coast with land on its left, so going north and then west keeps the
    // grid on land. The stretch from {12, 3.5} to {12, 4} is missing and has to be bridged, which
    // {13, 3.7} checks.
    town.way({{12, 4}, {12, 12}, {-9, 12}}, "natural=coastline");
    town.way({{12, -9}, {12, 0}}, "natural=coastline");
    town.way({{12, 0}, {12, 3.5}}, "natural=coastline");
    town.way({{13, 6}, {14, 6}, {14, 8}, {13, 8}, {13, 6}}, "natural=coastline");
    buildWithSurroundings();

    for (const Spot sea : {Spot{14, -3}, {13, 3.7}, {14, 14}, {-3, 14}})
        EXPECT_EQ(colourAt(sea), kWater) << sea.x << sea.y;
    for (const Spot land : {Spot{11, 11}, {-3, -3}, {13.5, 7}})
        EXPECT_EQ(colourAt(land), kLand) << land.x << land.y;
}

TEST_F(Builder, AnIslandHasSeaAllAroundButABackwardCoastFloodsNothing) {
    // Counter-clockwise, so land is inside. The coast does not reach the frame's edge; the sea
    // outside follows from the ring's direction alone.
    std::vector<Spot> coast{{-1, -1}, {11, -1}, {11, 11}, {-1, 11}, {-1, -1}};
    town.way(coast, "natural=coastline");
    buildWithSurroundings();
    EXPECT_EQ(colourAt({-3, -3}), kWater);
    EXPECT_EQ(colourAt({5.5, 5.5}), kLand);

    town = OsmDocument::grid(10);
    std::ranges::reverse(coast);
    town.way(coast, "natural=coastline");
    buildWithSurroundings();
    EXPECT_EQ(colourAt({5.5, 5.5}), kLand);
}

TEST_F(Builder, RelationsHaveHolesAndMayLackMembers) {
    // Two open ways form the outer ring. Both run from {-4, -4} to {4, -1}, so one must be turned
    // round to join them. The third is the hole, which the empty roles written by `relation` do
    // not tell.
    town.relation({town.way({{-4, -4}, {4, -4}, {4, -1}}), town.way({{-4, -4}, {-4, -1}, {4, -1}}),
                   town.way({{-1, -3}, {1, -3}, {1, -2}, {-1, -2}, {-1, -3}})},
                  "type=multipolygon|leisure=park|name=Ring Park");
    constexpr long kMissingWay = 17;
    town.relation({town.way({{12, -20}, {12, 20}}), kMissingWay}, "type=multipolygon|natural=water");
    buildWithSurroundings();

    EXPECT_EQ(colourAt({3, -2.5}), kPark);
    EXPECT_EQ(colourAt({0, -2.5}), kLand);
    EXPECT_EQ(colourAt({14, 5}), kWater);
    EXPECT_EQ(colourAt({11, 5}), kLand);
    EXPECT_THAT(map.POIs["park"], Contains(Field(&MapPoint::name, "Ring Park")));
}

TEST_F(Builder, APracticeMapFollowsFromItsId) {
    const auto xmlOf = [](std::string_view id) { return buildPracticeMap(id).files.back().bytes; };
    // Cut from the places on, so that a difference in the id alone does not count.
    const auto placesOf = [&](std::string_view id) { return xmlOf(id).substr(xmlOf(id).find("<pois")); };
    EXPECT_EQ(xmlOf("one"), xmlOf("one"));
    EXPECT_NE(placesOf("one"), placesOf("two"));

    for (const CampaignCity& city : campaignCities()) {
        SCOPED_TRACE(city.name);
        writePracticeMap(home.path(), city.id);
        expectPlayable(loadMap(home.path() / fmt::format("{}.xml", city.id)));
    }
}

TEST_F(Builder, TheHugePracticeMapHasAHundredThousandNodes) {
    writePracticeMap(home.path(), "huge", {.blocks = PracticeTown::kHuge});
    EXPECT_THAT(loadMap(home.path() / "huge.xml").wayNodes.size(), AllOf(Ge(100'000u), Le(120'000u)));
}

TEST_F(Builder, MiamiHasWhatItsConcertNeeds) {
    writePracticeMap(home.path(), "campaign_miami", {.blocks = PracticeTown::kPlayable});
    map = loadMap(home.path() / "campaign_miami.xml");

    const LatLon stage{25.77578, -80.18496};
    EXPECT_TRUE(map.isInBorders(stage.lat, stage.lon));
    EXPECT_THAT(map.POIs["park"], Contains(Field(&MapPoint::name, "Bay Front Park")));
    // Finds the way by its index, so adding practice ways in another order can break this even
    // with the street still there.
    EXPECT_TRUE(std::ranges::any_of(map.ways.at(764).nodes, [&](int node) {
        return distance({map.wayNodes[node].lat, map.wayNodes[node].lon}, stage) < 200;
    }));
}

TEST_F(Builder, EveryExtractAtHandIsPlayable) {
    const char* folder = std::getenv("DOSPELIN_EXTRACTS");
    if (folder == nullptr) GTEST_SKIP() << "DOSPELIN_EXTRACTS is not set";
    for (const auto& file : Files::list(folder)) {
        if (file.extension() != ".pbf") continue;
        SCOPED_TRACE(file.string());
        // With a fixed id, each extract overwrites the map before it; the trace tells which file
        // failed.
        buildFromExtract({.file = file, .id = "city"}, 0).writeTo(home.path());
        expectPlayable(loadMap(home.path() / "city.xml"));
    }
}

}  // namespace
}  // namespace Tovrane::Testing

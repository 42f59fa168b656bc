/*
 * Loads a small grid city and checks what CityData makes of it: pictures, routes, drawn roads,
 * timing messages and the failure box. The fixture starts the game again with a fake picture port
 * and installs the map files; a test adds its pictures or settings and then runs the loading
 * routine. The last two tests skip the loading and work on the pooled route lines and on the
 * picture files.
 */
#include "citymap/city_data.hpp"

#include "citymap/fake_pictures.hpp"
#include "citymap/map_files.hpp"
#include "core/foundation/prefabs_database.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/seeker.hpp"
#include "support/game_test.hpp"
#include "support/grid_town.hpp"

#include <gmock/gmock.h>

namespace Tovrane {
namespace {

using testing::ElementsAre;
using Testing::GridTown::crossing;

class CityDataTest : public Testing::GameTest {
protected:
    CityDataTest() {
        // The port has to be in the options before relaunch(), which starts the game with them.
        // The services, the prefabs and the city follow on the fresh scene.
        options.ports.pictures = std::make_shared<Testing::FakePictures>();
        relaunch();
        createServices();
        Engine::scene().create<PrefabsDatabase>();
        city = &Engine::scene().create<CityData>();
        Testing::GridTown::install("12");
    }

    // The loading is a coroutine that spreads over frames. One second of game time is expected to
    // finish it, and nothing here reports whether it did.
    void load() {
        city->startRoutine(city->LoadMapOpt());
        runFor(1);
    }

    Ref<CityData> city;
};

TEST_F(CityDataTest, LoadsTheCurrentCityWithThePicturesItHasAndRoutesOverIt) {
    // The fake pictures are text files that hold a width and a height. Content without numbers
    // stands for a picture that cannot be read, and it leaves bigBcg empty without failing the
    // city.
    Files::write(mapsFolder() / "12BCG.png", "4096 4096");
    Files::write(mapsFolder() / "12BCGbig.png", "damaged");
    load();
    EXPECT_EQ(city->getCityLevel(), Testing::GridTown::kCityLevel);
    EXPECT_EQ(city->bcg.value().path, mapsFolder() / "12BCG.png");
    EXPECT_FALSE(city->bigBcg);
    EXPECT_FALSE(city->map->isActive());
    EXPECT_TRUE(city->map->OtherNode->childObjects().empty());

    Engine::Seeker seeker;
    std::vector<Vec2> route;
    // The start lies beside the roads, and the route begins at the crossing near it, not at {1, 1}
    // itself. The callback writes into a local variable, so the path must arrive within this test,
    // which the next frame sees to.
    seeker.startPath({1, 1}, crossing(0, 2), [&](const Engine::Path& path) { route = path.points; });
    step();
    EXPECT_THAT(route, ElementsAre(crossing(0, 0), crossing(0, 1), crossing(0, 2)));
}

// Each step of the loading tells its time as a warning, for diagnosis.
TEST_F(CityDataTest, EachStepOfTheLoadingWarnsOfItsTime) {
    Files::write(mapsFolder() / "12BCG.png", "4096 4096");
    std::vector<std::string> timings;
    // Keeps only the text before the word "time", because the duration after it differs from run
    // to run. The total for the whole city comes last.
    const Log::Listener listener([&](Log::Level level, std::string_view line) {
        const auto time = line.find("time");
        if (level == Log::Level::Warning && time != std::string_view::npos)
            timings.emplace_back(line.substr(0, time));
    });
    load();
    EXPECT_THAT(timings, ElementsAre("City loading file data ", "Loading city texture ", "Loading sprite ",
                                     "Loading nodes data ", "Loading ways data ", "Loading 18 POIs groups ",
                                     "Drawing ways ", "City loading "));
}

TEST_F(CityDataTest, AMissingOrDamagedMapShowsTheFailureBox) {
    expectError("Error while loading map:No such file!");
    expectError("Error while loading map:line 1");
    Files::write(mapFilePath("damaged"), "<map><city>");
    // The second id contains path parts and must fail like an unknown one, even though the city 12
    // is installed.
    for (const char* id : {"absent", "../Maps/12", "damaged"}) {
        // Closes the box of the previous round, which would otherwise satisfy the check for this
        // one.
        PopUpManager::instance->hidePopUp();
        Preferences::cityID = id;
        load();
        EXPECT_TRUE(PopUpManager::instance->alertPanel) << id;
        EXPECT_EQ(PopUpManager::instance->popUpText, WendraxManager::Get("popup.message.error_map"));
        // A failed load must not leave part of a map behind.
        EXPECT_TRUE(city->wayNodes.empty());
    }
    EXPECT_TRUE(wasLogged("MAPERROR damaged"));
}

TEST_F(CityDataTest, DrawsEveryRoadWhenAsked) {
    Preferences::drawRoads = true;
    load();
    const auto& lines = city->map->OtherNode->childObjects();
    ASSERT_EQ(lines.size(), city->ways.size());
    // The lines stand in the order of the ways, one for each, so the index selects a known avenue.
    // The cast throws if the child is of another type.
    const auto& avenue = dynamic_cast<const RoadScript&>(*lines[8]);
    EXPECT_EQ(avenue.points().back(), crossing(8, 32));
    EXPECT_FLOAT_EQ(avenue.startWidth, 0.2f);
}

TEST_F(CityDataTest, ARouteShrinksOntoItsEndAndComesBackFromThePoolClean) {
    const Ref<RoadScript> route = city->GetNewNewPathLine(3);
    route->service = "fire";
    route->SetPosition(0, {1, 1});
    route->SetLastPosition({3, 3});
    // A negative index is ignored, so the three points stay as they were.
    route->SetPosition(-1, {9, 9});
    EXPECT_THAT(route->points(), ElementsAre(Vec2{1, 1}, Vec2{}, Vec2{3, 3}));
    // lineEnding follows point 0, not the last point. Once the line has shrunk to one point, both
    // are the same, and SetLastPosition() moves the ending as well.
    EXPECT_EQ(route->lineEnding, (Vec2{1, 1}));
    route->setRoadSize(1);
    route->SetLastPosition({2, 2});
    EXPECT_EQ(route->lineEnding, (Vec2{2, 2}));

    PrefabsDatabase::instance->Despawn(route);
    EXPECT_TRUE(city->map->PathsNode->childObjects().empty());
    // A line from the pool may be the one just given back, so its points and its service must have
    // been cleared.
    const Ref<RoadScript> next = city->GetNewNewPathLine(2);
    EXPECT_THAT(next->points(), ElementsAre(Vec2{}, Vec2{}));
    EXPECT_EQ(next->service, "");
}

TEST_F(CityDataTest, FindsExactlyTheCitysOwnPictureAndRemakesTheSmallOne) {
    using namespace TextureLoader;
    // Near misses for the id 12: a longer id that begins with it, and two other kinds of picture
    // of the same city.
    for (const char* name : {"123BCG.png", "12BCGbig.png", "12BCGsmall.jpg"})
        Files::write(mapsFolder() / name, "8 8");
    EXPECT_EQ(getTexturePath("12", TextureType::BCG), "");
    resizeAndSave("12");
    EXPECT_TRUE(wasLogged("not loaded?"));

    Files::write(mapsFolder() / "12BCG.png", "2048 1024");
    resizeAndSave("12");
    resizeAndSave("123");
    // An existing small picture is rewritten under its own extension, while 123 has none and gets
    // a png. Both come out as 1024 by 1024, whether the source was 2048 by 1024 or 8 by 8.
    EXPECT_EQ(Files::read(mapsFolder() / "12BCGsmall.jpg"), "1024 1024");
    EXPECT_EQ(Files::read(mapsFolder() / "123BCGsmall.png"), "1024 1024");
}

}  // namespace
}  // namespace Tovrane

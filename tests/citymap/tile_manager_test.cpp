/*
 * Runs the map's tile layer against a web port that answers at once, with pictures that are plain
 * "WIDTH HEIGHT" texts. launch() starts the game anew, with a camera and a TileManager, and
 * forgets the earlier requests; tiles stored on disk remain. Tests then let frames pass and
 * compare what was asked of the server with what is shown. The numbers follow from the small map
 * and the starting zoom of 12.
 */
#include "citymap/tiles/tile_manager.hpp"

#include "citymap/fake_pictures.hpp"
#include "citymap/map/city_map.hpp"
#include "citymap/view/camera_work.hpp"
#include "engine/scene.hpp"
#include "support/game_test.hpp"

#include <gmock/gmock.h>

namespace Tovrane {
namespace {

using testing::Each;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

/// Gives every request the same answer.
struct TileServer : Engine::WebPort {
    struct Answer : Engine::WebRequest {
        bool isDone() override { return true; }
    };

    std::unique_ptr<Engine::WebRequest> send(Method /*method*/, const std::string& url) override {
        asked.push_back(url);
        auto answer = std::make_unique<Answer>();
        answer->body = picture;
        // An empty picture stands for a failed request, so a test switches the server to failure
        // through one field.
        answer->error = picture.empty() ? "no connection" : "";
        return answer;
    }

    std::string picture = "256 256";
    std::vector<std::string> asked;
};

class TileManagerTest : public Testing::GameTest {
protected:
    /// The camera starts with this many tiles in view.
    static constexpr std::size_t kOnScreen = 6;

    TileManagerTest() {
        options.ports.pictures = std::make_shared<Testing::FakePictures>();
        options.ports.web = server;
    }

    TileManager& launch() {
        relaunch();
        // The list is cleared after the restart and before the layer exists, so it holds only
        // requests made from then on.
        server->asked.clear();
        Engine::scene().create<CameraWork>();
        return Engine::scene().create<TileManager>(map, "http://tiles.test/");
    }

    // The factors turn degrees into world units: 0.198 * 1000 = 198 wide and 0.125 * 1600 = 200
    // high.
    const CityMap map{
        .xmin = 21, .ymin = 52.125, .xmax = 21.198, .ymax = 52.25, .lonFactor = 1000, .latFactor = 1600};
    std::shared_ptr<TileServer> server = std::make_shared<TileServer>();
};

TEST_F(TileManagerTest, FetchesOneTileOnScreenPerFrameAndFromThenOnReadsItFromDisk) {
    const TileManager& layer = launch();
    step();
    // A single frame sends a single request, and the tile in the middle of the first grid comes
    // first.
    EXPECT_THAT(server->asked, testing::ElementsAre("http://tiles.test/12/2287/1349.png"));
    runFor(1);
    ASSERT_THAT(layer.shownTiles(), SizeIs(kOnScreen));
    EXPECT_TRUE(Files::exists(Engine::paths().persistent / "12/2287/1349.png"));
    // Column 2287 of 4096 at zoom 12 starts at longitude 2287 / 4096 * 360 - 180 = 21.005859,
    // which is 0.005859 * 1000 = 5.859 from the west border.
    EXPECT_NEAR(layer.shownTiles().front().southWest.x, 5.859f, 0.001f) << "longitude 21.005859";

    const TileManager& again = launch();
    runFor(1);
    EXPECT_THAT(again.shownTiles(), SizeIs(kOnScreen));
    EXPECT_THAT(server->asked, IsEmpty());
}

TEST_F(TileManagerTest, TriesAFailingTileThreeTimesAndOneOfAWrongSizeOnce) {
    for (const auto& [picture, tries] : {std::pair{"", 3U}, {"512 512", 1U}}) {
        server->picture = picture;
        const TileManager& layer = launch();
        runFor(2);
        // No connection gives 3 * 6 = 18 requests, a wrong size 1 * 6 = 6, since asking again
        // would not change the size.
        EXPECT_THAT(server->asked, SizeIs(tries * kOnScreen));
        EXPECT_THAT(layer.shownTiles(), IsEmpty());
    }
}

TEST_F(TileManagerTest, GoesDeeperOverTheCoarseTilesAndBackWithinItsLevels) {
    TileManager& layer = launch();
    // At the starting level there is nothing to go back from, so this call must leave the tiles of
    // zoom 12 alone.
    layer.destroyHalf();
    runFor(1);
    layer.spownHalf();
    runFor(1);
    // Going deeper keeps the coarse tiles and lists them first; the finer ones come after them.
    EXPECT_EQ(layer.shownTiles().front().zoom, 12);
    EXPECT_EQ(layer.shownTiles().back().zoom, 13);

    layer.destroyHalf();
    EXPECT_THAT(layer.shownTiles(), Each(Field(&TileMap::zoom, 12)));
    // Twenty presses are more than there are levels, to show that startZoom() stops at its limit.
    for (int press = 0; press < 20; ++press) layer.spownHalf();
    EXPECT_EQ(layer.startZoom(), 9);
}

// The arrows pan the camera; the tiles keep their place on the map, at every level.
TEST_F(TileManagerTest, TheArrowsPanTheCameraAndLeaveTheTilesOnTheMap) {
    TileManager& layer = launch();
    runFor(1);
    ASSERT_THAT(layer.shownTiles(), testing::Not(IsEmpty()));
    const auto placeOf = [&](const TileMap& watched) {
        const auto shown = layer.shownTiles();
        const auto tile = std::ranges::find_if(shown, [&](const TileMap& each) {
            return each.zoom == watched.zoom && each.x == watched.x && each.y == watched.y;
        });
        // A tile no longer shown gets a place far off the map, so the comparison fails instead of
        // reading past the end.
        return tile == shown.end() ? Vec2{-1e6, -1e6} : tile->southWest;
    };
    for (const Engine::Key arrow : {Engine::Key::Right, Engine::Key::Down}) {
        // A copy, because the list of shown tiles changes while the camera moves.
        const TileMap watched = layer.shownTiles().back();
        const Vec2 cameraAt = CameraWork::instance->position();
        Engine::input().press(arrow);
        runFor(1);
        Engine::input().release(arrow);
        EXPECT_NE(CameraWork::instance->position(), cameraAt);
        // Put back, so that the same tiles stay in view.
        CameraWork::instance->setPosition(cameraAt);
        step();
        EXPECT_EQ(placeOf(watched), watched.southWest) << "zoom " << watched.zoom;
        // The level changes before the next arrow gets its turn, so each arrow is tried at a
        // different one.
        Engine::input().press(Engine::Key::Plus);
        step();
        Engine::input().release(Engine::Key::Plus);
        runFor(1);
    }
}

// Looks at every tile the layer holds, shown or not, and ignores the zoom, so it is meant for a
// layer with one level.
bool holds(const TileManager& layer, int column, int row) {
    return std::ranges::any_of(layer.tiles(),
                               [&](const TileMap& tile) { return tile.x == column && tile.y == row; });
}

// The first grid spans columns 2285 to 2289 and rows 1347 to 1351.
TEST_F(TileManagerTest, AddsMissingNeighboursAndDropsFarOnesOffScreen) {
    TileManager& layer = launch();
    runFor(1);
    // The tile must exist, since the result of the search is used unchecked. It returns a copy,
    // which stays valid when the layer adds or drops tiles.
    const auto tileAt = [&](int column, int row) {
        return *std::ranges::find_if(layer.tiles(),
                                     [&](const TileMap& tile) { return tile.x == column && tile.y == row; });
    };
    const std::size_t grid = layer.tiles().size();
    // The corner tile lacks a neighbour above and one to its left, which makes two new tiles; the
    // tile on the right edge adds the third.
    layer.SetNeighboursTile(tileAt(2285, 1347));
    EXPECT_TRUE(holds(layer, 2285, 1346) && holds(layer, 2284, 1347));
    layer.SetNeighboursTile(tileAt(2289, 1348));
    EXPECT_EQ(layer.tiles().size(), grid + 3) << "above and below it are there; the one to its right is not";
    EXPECT_TRUE(holds(layer, 2290, 1348));

    const TileMap middle = tileAt(2287, 1349);
    const auto onScreen = [&](int column, int row) { return tileAt(column, row).isVisible; };
    // These four lie two steps from the middle, one in each direction. Their visibility is noted
    // before the call, as a dropped tile cannot be asked afterwards.
    const int far[][2]{{2285, 1349}, {2289, 1349}, {2287, 1347}, {2287, 1351}};
    std::vector<bool> kept;
    for (const auto& [column, row] : far) kept.push_back(onScreen(column, row));
    // If all four were visible, none would be dropped and the check below would prove nothing.
    ASSERT_GT(std::ranges::count(kept, false), 0);
    layer.destroyInvisibleNeibours(middle);
    for (std::size_t index = 0; index < std::size(far); ++index) {
        EXPECT_EQ(holds(layer, far[index][0], far[index][1]), kept[index]) << index;
    }
    EXPECT_TRUE(holds(layer, 2286, 1349) && holds(layer, 2287, 1348));
    runFor(1);
    EXPECT_THAT(layer.shownTiles(), SizeIs(kOnScreen)) << "what is shown still loads";
}

}  // namespace
}  // namespace Tovrane

/*
 * Keeps a stack of tile levels over the city map, each twice as fine as the one before, and loads
 * pictures for their visible tiles. update works in a fixed order: keys may add or drop a level,
 * updateVisibility queues tiles that come into view, finishDownloads stores what has arrived, and
 * loadNext tries the next tiles of the last level. A picture comes from the cache folder or else
 * from the web, and shownTiles hands out those that are ready. Queues and downloads refer to tiles
 * by index, so a single tile must leave its level through remove.
 */
#include "citymap/tiles/tile_manager.hpp"

#include "citymap/map/city_map.hpp"
#include "citymap/texture_loader.hpp"
#include "citymap/view/camera_work.hpp"
#include "engine/files.hpp"
#include "engine/input.hpp"
#include "engine/pictures.hpp"

#include <algorithm>

namespace Tovrane {
namespace {

constexpr Engine::PicturesPort::Size kTileSize{256, 256};
constexpr int kMostTries = 3;
constexpr double kLastLatitude = 85;  // where web maps end
constexpr double kLastLongitude = 180;

// The first grid, in tiles from the one that holds the corner.
constexpr int kGridFrom = -1;
// From -1 to 3 makes 5 columns and 5 rows, 25 tiles: a corner in column 10 gives columns 9 to 13.
constexpr int kGridTo = 3;

}  // namespace

TileManager::TileManager(const CityMap& map, std::string address) : map_(map), address_(std::move(address)) {
    const Vec2 corner =
        TileMap::WorldToTilePos(std::clamp(map.xmin, -kLastLongitude, kLastLongitude),
                                std::clamp(map.ymax, -kLastLatitude, kLastLatitude), kFirstZoom);
    Log::info(" pos: tile: ({}, {})", corner.x, corner.y);
    const auto northWest =
        TileMap::TileToWorldPos(static_cast<int>(corner.x), static_cast<int>(corner.y), kFirstZoom);
    Log::info(" pos: latlon: ({}, {})", northWest.lat, northWest.lon);
    const Vec2 start = map.toWorld(northWest.lat, northWest.lon);
    Log::info(" pos: start: ({}, {})", start.x, start.y);
    Level& first = levels_.emplace_back();
    for (int row = kGridFrom; row <= kGridTo; ++row) {
        for (int column = kGridFrom; column <= kGridTo; ++column) {
            first.tiles.push_back(
                spownTile(static_cast<int>(corner.x) + column, static_cast<int>(corner.y) + row, kFirstZoom));
        }
    }
}

// A tile's south-east corner is the north-west corner of the tile one column and one row further
// on.
TileMap TileManager::spownTile(int column, int row, int zoom) const {
    const auto northWest = TileMap::TileToWorldPos(column, row, zoom);
    const auto southEast = TileMap::TileToWorldPos(column + 1, row + 1, zoom);
    return {column, row, zoom, map_.toWorld(southEast.lat, northWest.lon),
            map_.toWorld(northWest.lat, southEast.lon)};
}

std::optional<std::size_t> TileManager::find(const Level& level, int column, int row) {
    const auto tile = std::ranges::find_if(
        level.tiles, [&](const TileMap& each) { return each.x == column && each.y == row; });
    if (tile == level.tiles.end()) return std::nullopt;
    return static_cast<std::size_t>(tile - level.tiles.begin());
}

/// The queues and downloads name tiles by their index, so those after it move down by one.
void TileManager::remove(Level& level, std::size_t index) {
    // With index 2 removed, a queued 4 becomes 3, a 1 stays, and a 2 is dropped along with its
    // download.
    level.tiles.erase(level.tiles.begin() + static_cast<std::ptrdiff_t>(index));
    for (auto* queue : {&level.waiting, &level.retries}) {
        std::erase(*queue, index);
        for (std::size_t& queued : *queue) queued -= queued > index ? 1 : 0;
    }
    std::erase_if(level.downloads, [index](const Download& download) { return download.tile == index; });
    for (Download& download : level.downloads) download.tile -= download.tile > index ? 1 : 0;
}

// Adds at most one tile per axis, the second side only when the first is already there. The tile
// is taken by value because push_back may move the level's tiles, and a reference to one of them
// would dangle.
void TileManager::SetNeighboursTile(TileMap tile) {
    Level& level = levels_.back();
    const auto addMissing = [&](int column, int row, int otherColumn, int otherRow) {
        if (!find(level, column, row)) {
            level.tiles.push_back(spownTile(column, row, tile.zoom));
        } else if (!find(level, otherColumn, otherRow)) {
            level.tiles.push_back(spownTile(otherColumn, otherRow, tile.zoom));
        }
    };
    // Rows count southwards.
    addMissing(tile.x, tile.y - 1, tile.x, tile.y + 1);
    addMissing(tile.x - 1, tile.y, tile.x + 1, tile.y);
}

void TileManager::destroyInvisibleNeibours(TileMap tile) {
    constexpr int kAway = 2;
    Level& level = levels_.back();
    for (const auto& [column, row] : {std::pair{tile.x - kAway, tile.y}, std::pair{tile.x + kAway, tile.y},
                                      std::pair{tile.x, tile.y - kAway}, std::pair{tile.x, tile.y + kAway}}) {
        // Looked up afresh each time, since an earlier removal shifts the indexes.
        const auto index = find(level, column, row);
        if (index && !level.tiles[*index].isVisible) remove(level, *index);
    }
}

// Splits only the visible tiles of the last level. Tile (5, 3) gives columns 10 and 11 in rows 6
// and 7; its quarter 3 is (11, 7).
void TileManager::spownHalf() {
    if (startZoom() >= kDeepestLevel) return;
    Level deeper;
    for (const TileMap& tile : levels_.back().tiles) {
        if (!tile.isVisible) continue;
        for (int quarter = 0; quarter < 4; ++quarter) {
            deeper.tiles.push_back(
                spownTile(2 * tile.x + quarter % 2, 2 * tile.y + quarter / 2, tile.zoom + 1));
        }
    }
    levels_.push_back(std::move(deeper));
}

void TileManager::destroyHalf() {
    // The level takes its queues and unfinished downloads with it.
    if (startZoom() > 0) levels_.pop_back();
}

// Coarser levels come first, so whoever draws in this order gets the finer tiles on top.
std::vector<TileMap> TileManager::shownTiles() const {
    std::vector<TileMap> shown;
    for (const Level& level : levels_) {
        std::ranges::copy_if(level.tiles, std::back_inserter(shown),
                             [](const TileMap& tile) { return tile.isVisible && tile.isLoaded; });
    }
    return shown;
}

std::filesystem::path TileManager::cacheFile(const TileMap& tile) {
    return Engine::paths().persistent / tile.relativePath();
}

void TileManager::update() {
    handleKeys();
    updateVisibility();
    for (Level& level : levels_) finishDownloads(level);
    // One tile per queue and call, so at most two downloads start in an update. Retries have their
    // own queue and do not hold up tiles still waiting for a first try.
    loadNext(levels_.back().waiting);
    loadNext(levels_.back().retries);
}

void TileManager::handleKeys() {
    // The arrows pan the camera, as everywhere on the map; the tiles stay lined up with the map under them.
    if (Engine::input().wasPressed(Engine::Key::Plus) && startZoom() < kDeepestLevel) {
        spownHalf();
        CameraWork::instance->zoom.ZoomDecrease();
    } else if (Engine::input().wasPressed(Engine::Key::Minus) && startZoom() > 0) {
        destroyHalf();
        CameraWork::instance->zoom.ZoomIncrease();
    }
}

void TileManager::updateVisibility() {
    const CameraWork& camera = *CameraWork::instance;
    const Vec2 low = camera.position() - camera.halfView();
    const Vec2 high = camera.position() + camera.halfView();
    for (Level& level : levels_) {
        for (std::size_t index = 0; index < level.tiles.size(); ++index) {
            TileMap& tile = level.tiles[index];
            const bool visible = tile.southWest.x < high.x && tile.northEast.x > low.x &&
                                 tile.southWest.y < high.y && tile.northEast.y > low.y;
            // Queued on coming into view while untried; later tries come from retries. Levels
            // before the last fill their queues too, but loadNext serves them only once they are
            // last again.
            if (visible && !tile.isVisible && tile.loadTry == 0) level.waiting.push_back(index);
            tile.isVisible = visible;
        }
    }
}

void TileManager::loadNext(std::deque<std::size_t>& queue) {
    if (queue.empty()) return;
    Level& level = levels_.back();
    const std::size_t index = queue.front();
    queue.pop_front();
    TileMap& tile = level.tiles[index];
    // Tries 1 to 3 go ahead; a fourth gives up.
    if (tile.isLoaded || ++tile.loadTry > kMostTries) return;

    // The cache goes first; a cached file that is no picture counts as missing and is downloaded
    // again.
    tile.isLoaded = Files::exists(cacheFile(tile)) && TextureLoader::LoadJPG(cacheFile(tile));
    if (!tile.isLoaded) {
        level.downloads.push_back(
            {index, Engine::web().send(Engine::WebPort::Method::Get, address_ + tile.relativePath())});
    }
}

void TileManager::finishDownloads(Level& level) {
    // Only a request that ended with an error goes to retries. Returning true drops the download
    // in either case.
    std::erase_if(level.downloads, [&level](const Download& download) {
        if (!download.request->isDone()) return false;
        if (download.request->error.empty()) {
            Log::guarded([&] { store(level.tiles[download.tile], download.request->body); });
        } else {
            level.retries.push_back(download.tile);
        }
        return true;
    });
}

void TileManager::store(TileMap& tile, const std::string& picture) {
    // An unreadable picture has no size, which also differs from kTileSize.
    if (Engine::pictures().sizeOf(picture) != kTileSize) return;
    if (const auto png = Engine::pictures().toPng(picture, kTileSize)) {
        Files::write(cacheFile(tile), *png);
        // Set after the write, so a write that throws leaves the tile unloaded.
        tile.isLoaded = true;
    }
}

}  // namespace Tovrane

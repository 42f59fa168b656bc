#pragma once

#include "citymap/tiles/tile_map.hpp"
#include "core/foundation/singleton.hpp"
#include "engine/web.hpp"

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tovrane {

struct CityMap;

/// An optional layer of web-map tiles over the city's picture. Tiles are fetched as they come on screen and
/// kept on disk. The plus and minus keys go one level of detail deeper and back.
class TileManager : public Singleton<TileManager> {
public:
    /// The preference that holds the tile server's base address. Without one there is no tile layer.
    static constexpr const char* kAddressKey = "tileAddr";
    static constexpr int kFirstZoom = 12;
    static constexpr int kDeepestLevel = 9;

    /// Lays a grid of 5 × 5 tiles around the map's north-west corner. The map must outlive the layer.
    TileManager(const CityMap& map, std::string address);

    /// One level deeper: every tile on screen splits into four, which are drawn over it.
    void spownHalf();
    void destroyHalf();

    /// Adds the tile's missing neighbour above, or else the one below, and its missing neighbour to the left,
    /// or else the one to the right, to the current level.
    void SetNeighboursTile(TileMap tile);
    /// Drops those of the four tiles two columns or two rows away from the tile that are off screen.
    void destroyInvisibleNeibours(TileMap tile);

    /// How many levels deep the layer is; 0 for the first grid.
    int startZoom() const { return static_cast<int>(levels_.size()) - 1; }
    /// The tiles on screen that have a picture, coarse before fine.
    std::vector<TileMap> shownTiles() const;
    static std::filesystem::path cacheFile(const TileMap& tile);
    /// Of the current level, shown or not.
    const std::vector<TileMap>& tiles() const { return levels_.back().tiles; }

protected:
    void update() override;

private:
    struct Download {
        std::size_t tile;
        std::unique_ptr<Engine::WebRequest> request;
    };

    /// Its queues and downloads name tiles by their index.
    struct Level {
        std::vector<TileMap> tiles;
        std::deque<std::size_t> waiting;
        std::deque<std::size_t> retries;
        std::vector<Download> downloads;
    };

    TileMap spownTile(int column, int row, int zoom) const;
    static std::optional<std::size_t> find(const Level& level, int column, int row);
    static void remove(Level& level, std::size_t index);
    void handleKeys();
    void updateVisibility();
    void loadNext(std::deque<std::size_t>& queue);
    static void finishDownloads(Level& level);
    static void store(TileMap& tile, const std::string& picture);

    const CityMap& map_;
    std::string address_;
    std::deque<Level> levels_;
};

}  // namespace Tovrane

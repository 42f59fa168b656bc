#pragma once

#include "citymap/map/city_map.hpp"
#include "citymap/map/road_graph.hpp"
#include "citymap/map_base.hpp"
#include "citymap/road_script.hpp"
#include "citymap/texture_loader.hpp"
#include "core/foundation/singleton.hpp"
#include "engine/routine.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace Tovrane {

/// The game scene's city: its map, pictures and road graph. It brings the map holder and the path finder with
/// it.
class CityData : public Singleton<CityData>, public CityMap {
public:
    /// The large picture spans this many times the city's box, around the same centre.
    static constexpr float kBigPictureSpan = 3.f;

    /// Loads the current city (`Preferences::cityID`) over several frames, then hides the map holder.
    Routine LoadMapOpt();
    /// Reads a map file at once and builds the road graph, the road lines and the tile layer, as far as
    /// the settings ask for them.
    void LoadMapOptWrapped(const std::filesystem::path& file);

    int getCityLevel() const;

    Ref<RoadScript> GetNewRoadLine(int size);
    /// For the preview of a route.
    Ref<RoadScript> GetNewPathLine(int size);
    /// For the route that a unit follows.
    Ref<RoadScript> GetNewNewPathLine(int size);

    Ref<MapBase> map;
    RoadGraph roadGraph;
    std::optional<Texture> bcg;  ///< covers exactly the city's box
    std::optional<Texture> bigBcg;
    double tdebug = 0;  ///< real seconds, for the timing lines of the log

protected:
    void InitializeSingleton() override;

private:
    Routine loadTextures();
    void drawRoads();
    /// Writes how many real seconds have passed since the last such line.
    void logTime(std::string_view what);
    static void report(const std::string& failure);
    static void quit();
};

}  // namespace Tovrane

/*
 * Loads the current city in stages spread over frames, and hands out the line objects drawn on it.
 * `LoadMapOpt` looks for the map file, loads the pictures and then calls `LoadMapOptWrapped`,
 * which reads the map, builds the road graph and, depending on the settings, draws the roads and
 * adds the tile layer. The order matters, because graph, lines and tiles all work from the map
 * data read first. The timing lines share `tdebug`, which each `logTime` call moves on to the
 * present.
 */
#include "citymap/city_data.hpp"

#include "citymap/map/map_reader.hpp"
#include "citymap/map_files.hpp"
#include "citymap/tiles/tile_manager.hpp"
#include "core/duty/game_manager.hpp"
#include "core/foundation/prefabs_database.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/tip_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/analytics.hpp"
#include "engine/files.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene.hpp"
#include "engine/seeker.hpp"

#include <chrono>

namespace Tovrane {
namespace {

constexpr float kRoadWidthPerLane = 0.1f;  // world units
constexpr int kPooledLines = 32;

// A steady clock does not jump when the system time is changed. Its starting point is arbitrary,
// so only differences between two readings mean anything.
double realSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void showLoader(std::string_view textKey) {
    TipManager::instance->displayLoaderWithTip(WendraxManager::Get(textKey), true, false);
}

/// The line templates are the map's own: it registers each when it first needs it.
template <class Line>
Ref<RoadScript> GetNewLine(int size, const std::string& name, RoadScript::Kind kind,
                           Engine::SceneObject* node) {
    // A name is registered once, with the `Line` type of the first call. Each name must therefore
    // stay with one type, or later callers get lines from the wrong template.
    PrefabsDatabase& templates = *PrefabsDatabase::instance;
    if (!templates.Exists(name)) {
        templates.AddToDictionary(PrefabSetItem::pooled<Line>(name, 0, kPooledLines));
    }
    Ref<RoadScript> line = templates.Spawn<RoadScript>(name);
    line->kind = kind;
    line->attachTo(node);
    line->setRoadSize(size);
    return line;
}

}  // namespace

// Sets `map`, which the line getters and `LoadMapOpt` dereference, so it has to run before them.
void CityData::InitializeSingleton() {
    map = &Engine::scene().create<MapBase>();
    Engine::scene().create<Engine::PathFinder>(roadGraph).attachTo(this);
}

Routine CityData::LoadMapOpt() {
    co_await Engine::nextFrame();
    // `startedAt` keeps the beginning for the total at the end, while `tdebug` is reset by every
    // stage.
    const double startedAt = tdebug = realSeconds();
    Log::info("Loading map data...");
    const auto file = Files::isSafeId(Preferences::cityID) ? mapFilePath(Preferences::cityID) : mapsFolder();
    // Ends the routine before any picture is loaded. The popup that `report` shows carries `quit`,
    // which leads back to the menu.
    if (!Files::exists(file)) {
        report("No such file! Try to redownload the map! " + file.string());
        co_return;
    }
    logTime("City loading file data time : ");

    showLoader("popup.loader.loading.map.graphics");
    co_await Engine::nextFrame();
    co_await loadTextures();

    showLoader("popup.loader.loading.map.data");
    // Gives the new loader text a frame to appear, since the call that follows does all its work
    // without a pause.
    co_await Engine::nextFrame();
    LoadMapOptWrapped(file);
    Log::warning("City loading time total: {:.3f}", realSeconds() - startedAt);
    map->setActive(false);
}

Routine CityData::loadTextures() {
    bcg = TextureLoader::LoadJPG(mapsFolder() / (Preferences::cityID + "BCG.png"));
    logTime("Loading city texture time : ");
    // The waits put the two pictures into separate frames, so that no single frame has to load
    // both.
    co_await Engine::nextFrame();
    if (bcg) logTime("Loading sprite time : ");
    bigBcg = TextureLoader::LoadJPG(mapsFolder() / (Preferences::cityID + "BCGbig.png"));
    co_await Engine::nextFrame();
}

void CityData::LoadMapOptWrapped(const std::filesystem::path& file) {
    readCityMap(file, *this, report);
    roadGraph = RoadGraph(*this);
    Log::info("Done creating Road Graph! ");
    // Restarts the timing, so that the next line covers the drawing alone and not the reading and
    // the graph.
    tdebug = realSeconds();
    if (Preferences::drawRoads) drawRoads();
    logTime("Drawing ways time : ");
    const std::string tileAddress = Engine::prefs().getString(TileManager::kAddressKey);
    // The tile layer needs both a stored address and a map that has nodes.
    if (!tileAddress.empty() && !wayNodes.empty()) {
        Engine::scene().create<TileManager>(*this, tileAddress).attachTo(this);
    }
}

int CityData::getCityLevel() const {
    Log::info("-> CITY LEVEL={}", cityHeaderData.cityLevel);
    return cityHeaderData.cityLevel;
}

Ref<RoadScript> CityData::GetNewRoadLine(int size) {
    return GetNewLine<RoadScript>(size, "RoadLine", RoadScript::Kind::Road, map->OtherNode);
}

// Shares the class of the road lines but has its own name, and so its own pool. Both hang under
// `OtherNode`, whereas the lines of `GetNewNewPathLine` hang under `PathsNode`.
Ref<RoadScript> CityData::GetNewPathLine(int size) {
    return GetNewLine<RoadScript>(size, "PathLine", RoadScript::Kind::Preview, map->OtherNode);
}

Ref<RoadScript> CityData::GetNewNewPathLine(int size) {
    return GetNewLine<PathLineNew>(size, "PathLineNew", RoadScript::Kind::Route, map->PathsNode);
}

void CityData::drawRoads() {
    // The width follows the thickest road that meets at the node. With 4 at one end of a way and 2
    // at the other, the line runs from 0.4 to 0.2 world units.
    const auto widthAt = [this](int node) {
        return kRoadWidthPerLane * static_cast<float>(getThickestRoad(wayNodes[node]));
    };
    for (const Way& way : ways) {
        // A way without nodes has no first or last node to take a width from.
        if (way.nodes.empty()) continue;
        RoadScript& line = *GetNewRoadLine(static_cast<int>(way.nodes.size()));
        for (int point = 0; point < line.size(); ++point) {
            const WayNode& node = wayNodes[way.nodes[point]];
            line.SetPosition(point, toWorld(node.lat, node.lon));
        }
        line.startWidth = widthAt(way.nodes.front());
        line.endWidth = widthAt(way.nodes.back());
    }
}

void CityData::logTime(std::string_view what) {
    const double now = realSeconds();
    Log::warning("{}{:.3f}", what, now - tdebug);
    tdebug = now;
}

// Static, like `quit`, so that both can be handed over as plain functions: this one to
// `readCityMap`, `quit` to the popup.
void CityData::report(const std::string& failure) {
    Log::error("Error while loading map:{}", failure);
    PopUpManager::instance->displayPopUp(WendraxManager::Get("popup.message.error_map"), quit);
    Engine::analytics().logEvent("MAPERROR", Preferences::cityID, failure);
}

void CityData::quit() {
    GameManager::instance->goToMenu(false);
}

}  // namespace Tovrane

/*
 * Puts a new building on the city map, or just opens the map for a look. beginPlacement holds the
 * building in infrastructureToBuy_ and shows the map; a clicked point or a random road node then
 * ends in putInfrastructureAt, which gives the building its coordinates and enters it in the city
 * game. doNotBuyThis lets go of a building still held and closes the map.
 */
#include "citymap/city_data.hpp"
#include "citymap/map_base.hpp"
#include "core/duty/game_manager.hpp"
#include "core/model/level_data.hpp"
#include "engine/random.hpp"
#include "gameui/management/managment_manager.hpp"

namespace Tovrane {
namespace {

// The hints over the map stay in English, whatever the language of the screens.
constexpr const char* kPlacementHint =
    "Click on the map where you want to place \nOR \nClick Auto button to place in random location";
constexpr const char* kViewMapHint = "Choose infrastructure object and drag where you want";

}  // namespace

void ManagmentManager::beginPlacement(const std::shared_ptr<InfrastructureInst>& building) {
    // Held back from the city game until it has a place: a save made meanwhile would put it at latitude 0.
    std::erase(LevelData::require().infrastructure, building);
    infrastructureToBuy_ = building;
    placementHint_ = kPlacementHint;
    showPlacement(true);
}

void ManagmentManager::putInfrastructureAt(Vec2 point) {
    // The hand is emptied first, so a second click finds null and cannot enter the same building
    // twice.
    const auto building = std::exchange(infrastructureToBuy_, nullptr);
    if (!building) return;
    const Vec2 place = GameManager::instance->VectToLatLon(point.x, point.y);
    building->position = point;
    // The converted point carries the longitude in x and the latitude in y.
    building->lon = place.x;
    building->lat = place.y;
    placementHint_.clear();
    LevelData::require().infrastructure.push_back(building);
    GameManager::instance->createInfrastructureBase(building);
    stock.moveToTop({building});
    changed.raise();
}

void ManagmentManager::putInfrastructureAnywhere() {
    if (!infrastructureToBuy_) return;
    const RoadGraph& roads = CityData::instance->roadGraph;
    putInfrastructureAt(roads.position(Engine::random().between(0, static_cast<int>(roads.nodeCount()) - 1)));
}

void ManagmentManager::doNotBuyThis() {
    if (!placementShown_) return;
    // The map may have been opened by viewInfo, and then there is no building to let go.
    infrastructureToBuy_.reset();
    placementHint_.clear();
    Log::info("Buildings owned: {}", LevelData::require().infrastructure.size());
    showPlacement(false);
}

void ManagmentManager::viewInfo() {
    // An open map keeps its hint, so a placement under way does not lose its instructions.
    if (placementShown_) return;
    placementHint_ = kViewMapHint;
    showPlacement(true);
}

void ManagmentManager::showPlacement(bool shown) {
    placementShown_ = shown;
    CityData::instance->map->setActive(shown);
    changed.raise();
}

}  // namespace Tovrane

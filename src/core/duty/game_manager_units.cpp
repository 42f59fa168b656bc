/*
 * Puts units and buildings on the duty map and takes them off again. CreatePoliceBase and
 * createInfrastructureBase spawn an object from its template, fill in the model data, pass it to
 * InitializeObject and list it in policeList or infastructureList. A reinforcement leaves through
 * takeBackReinforcement, which sends it to the nearest spawn point and hands over
 * removeReinforcement as the callback.
 */
#include "citymap/city_data.hpp"
#include "citymap/nearest_point.hpp"
#include "core/duty/game_manager.hpp"
#include "core/foundation/prefabs_database.hpp"
#include "core/model/level_data.hpp"
#include "engine/random.hpp"
#include "field/units/movement/air_follower.hpp"
#include "field/units/movement/ground_follower.hpp"
#include "field/units/object_base.hpp"
#include "field/units/police_base.hpp"

namespace Tovrane {
namespace {

/// Room for prisoners or patients.
int passengerSeats(const PoliceSquad& squad) {
    if (squad.service() == "police") return squad.getMaxCriminals();
    return squad.service() == "medical" ? squad.getMaxInjuried() : 0;
}

std::string_view homeGroup(const PoliceSquad& squad) {
    if (squad.service() == "medical") return "hospital";
    return squad.service() == "fire" ? "fire_station" : "police";
}

void equipFollower(PoliceBase& unit) {
    constexpr float kLeastDrivingFactor = 0.5f;
    const PoliceSquad& squad = *unit.squad;
    const PoliceVehicleType& vehicle = squad.vehicleType();
    if (vehicle.flies()) {
        unit.addFollower<AirFollower>();
    } else {
        unit.addFollower<GroundFollower>();
    }
    const float driving = squad.members.at(0)->drivingSkill + kLeastDrivingFactor;
    unit.Follower()->maxSpeed = squad.getMaxSpeed() / GameManager::SPEED_DIVIDOR;
    unit.Follower()->acceleration = vehicle.acceleration * driving / GameManager::SPEED_DIVIDOR;
}

}  // namespace

Ref<PoliceBase> GameManager::CreatePoliceBase(const std::shared_ptr<PoliceSquad>& ps, bool interactable,
                                              bool reinforcements) {
    auto unit = PrefabsDatabase::instance->Spawn<PoliceBase>(PoliceBase::kTemplate);
    unit->attachTo(MapBase::instance->PoliceNode);
    unit->squad = ps;
    unit->interactable = interactable;
    ps->uiElement = unit;
    ps->reinforcements = reinforcements;
    // Reads the unit's squad, which must be set by now. It runs before InitializeObject so that
    // the follower is there when the parts ready themselves.
    equipFollower(*unit);
    InitializeObject(*unit);
    unit->visual.icon = "Icons/Teams/" + ps->vehicleType().icon;
    unit->visual.seats = passengerSeats(*ps);
    // A reinforcement gets no default location here, so placing it is left to the caller.
    if (!reinforcements) unit->setDefaultLocation();
    policeList.push_back(unit);
    return unit;
}

// Falls back from the squad's own kind of station to police stations, and then to the road
// position nearest the middle of the map.
void GameManager::assignToRandomStation(PoliceBase& police) const {
    constexpr int kRedrawsForAName = 10;
    const CityData& city = *CityData::instance;
    auto stations = city.places(homeGroup(*police.squad));
    if (stations.empty()) stations = city.places("police");
    if (stations.empty()) {
        police.setPosition(city.roadGraph.nearestPosition(Vec2{CityMap::kWidth, CityMap::kHeight} / 2));
        return;
    }
    const MapPoint* station = &Engine::random().pick(stations);
    // Up to 11 draws look for a station with a name, after which a nameless one is accepted. If
    // half the stations were nameless and the draws even, that would happen about once in 2048
    // times.
    for (int redraw = 0; redraw < kRedrawsForAName && station->name.empty(); ++redraw) {
        station = &Engine::random().pick(stations);
    }
    police.setPosition(mapPointToVect(*station));
}

void GameManager::createObjects() {
    for (const auto& building : levelData->infrastructure) createInfrastructureBase(building);
}

Ref<ObjectBase> GameManager::createInfrastructureBase(std::shared_ptr<InfrastructureInst> obj) {
    auto building = PrefabsDatabase::instance->Spawn<ObjectBase>(ObjectBase::kTemplate);
    building->setPosition(latLonToVect(obj->lat, obj->lon));
    building->icon = obj->getSprite();
    // Moves from obj, so its coordinates and sprite have to be read before this.
    building->infrastructure = std::move(obj);
    InitializeObject(*building);
    infastructureList.push_back(building);
    return building;
}

void GameManager::destroyObjectBase(Ref<ObjectBase> obj) {
    std::erase(infastructureList, obj);
    if (obj) obj->destroy();
}

// The search works in latitude and longitude, so the position is converted both ways. If no spawn
// point is found, the nearest road position serves.
Vec2 GameManager::nearestSpawnPoint(Vec2 position) const {
    const NearestPoint point(VectToLatLon(position.x, position.y), "spawnpoint");
    return point.found ? latLonToVect(point.lat, point.lon)
                       : CityData::instance->roadGraph.nearestPosition(position);
}

// Does nothing once dutyMode is off; ClearAll takes away the units still in policeList.
void GameManager::takeBackReinforcement(Ref<PoliceBase> p) {
    if (dutyMode)
        p->Follower()->GoTo(nearestSpawnPoint(p->position()), [this, p] { removeReinforcement(p); });
}

void GameManager::removeReinforcement(Ref<PoliceBase> p) {
    std::erase(policeList, p);
    p->behaviour.removeAssignation();
    p->behaviour.stateOff.setActive();
    takeOffMap(*p);
    // Comes last, when the unit is already gone from policeList.
    checkIfEndDuty();
}

void GameManager::takeOffMap(Engine::SceneObject& object) {
    // It lasts to the end of the frame, in which nothing must run into it any more.
    object.setActive(false);
    PrefabsDatabase::instance->Despawn(&object);
}

void GameManager::clearMapNode(const Engine::SceneObject& node) {
    // Walks a copy, as despawning may change the node's own list of children.
    for (Engine::SceneObject* line : std::vector(node.childObjects()))
        PrefabsDatabase::instance->Despawn(line);
}

}  // namespace Tovrane

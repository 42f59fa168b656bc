/*
 * Gives an incident its coordinates and the address shown for them, kept in lat, lon and address.
 * A random placement runs from placeCaller through randSafeLocation, which repeats
 * randomizeLocation until the spot is far enough from the units and inside the city. The draw
 * itself falls back from a map place to a road node to the city centre. An address is derived from
 * the place or street found, so the position is settled before the address. The public data all
 * comes from CityData and GameManager, whose instances must exist by then.
 */
#include "citymap/city_data.hpp"
#include "citymap/nearest_point.hpp"
#include "citymap/view/camera_work.hpp"
#include "core/duty/game_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/random.hpp"
#include "engine/text.hpp"
#include "field/units/police_base.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"

#include <algorithm>
#include <cmath>

namespace Tovrane {
namespace {

constexpr const char* kAddressFormat = "addressformat";

/// A road with nodes, and preferably with a name; none on a map without roads.
const Way* drawRoad(const CityMap& city) {
    constexpr int kDrawsForAName = 10;
    std::vector<const Way*> roads;
    for (const Way& way : city.ways) {
        if (!way.nodes.empty()) roads.push_back(&way);
    }
    // Draws with replacement, up to ten times, and takes a name of two or more characters as a
    // real one. When every draw fails the last road is still returned, so the result is null only
    // when no road has nodes.
    const Way* road = nullptr;
    for (int draw = 0; draw < kDrawsForAName && !roads.empty(); ++draw) {
        road = Engine::random().pick(roads);
        if (Text::length(road->name) > 1) break;
    }
    return road;
}

/// An address without its house number.
std::string streetOf(const std::string& address) {
    // Counts on randomAddressOn, whose numbers from 100 to 299 have three digits. A wider range
    // there would leave a digit behind here.
    constexpr std::size_t kNumberLength = 4;  // three digits and a separator
    const std::size_t length = Text::length(address);
    if (length < kNumberLength) return {};
    const bool numberFirst = WendraxManager::Get(kAddressFormat).starts_with("{no}");
    // With a number in front, "123 Main" is cut from character 4 for 4 characters; with it behind,
    // "Main 123" is cut from character 0 for 4. Both give "Main".
    return Text::slice(address, numberFirst ? kNumberLength : 0, length - kNumberLength);
}

}  // namespace

std::string ReportInstance::setAdress(const std::string& strno, const std::string& strname) {
    // The number goes in first, so a street name is never searched for "{no}". The format "{no}
    // {street}" with "123" and "Main" gives "123 Main".
    return Text::replaceAll(Text::replaceAll(WendraxManager::Get(kAddressFormat), "{no}", strno), "{street}",
                            strname);
}

std::string ReportInstance::randomAddressOn(const std::string& street) {
    return setAdress(std::to_string(Engine::random().between(100, 299)), street);
}

void ReportInstance::setPlace(Vec2 position) {
    // The result carries the longitude in x and the latitude in y. The address is left alone, so
    // the callers set it themselves.
    const Vec2 place = CityData::instance->toLonLat(position.x, position.y);
    lon = place.x;
    lat = place.y;
}

void ReportInstance::setPlace(const MapPoint& place, const CityMap& map) {
    lat = place.lat;
    lon = place.lon;
    // An index outside the list of ways means that the place belongs to no road.
    const bool onRoad = place.wayidx >= 0 && place.wayidx < std::ssize(map.ways);
    const std::string street = onRoad ? map.ways[static_cast<std::size_t>(place.wayidx)].name : "";
    // Without a street name the place's own name fills the street slot, and the number stays
    // empty.
    address = street.empty() ? setAdress("", place.name) : randomAddressOn(street);
}

void ReportInstance::placeCaller() {
    constexpr float kDistanceFromUnits = 35;
    constexpr int kTries = 10;
    // The centre wins when both flags are set. With neither, the position already stored is kept.
    if (inCentre) {
        getLatLonCentre(ofType->poi);
    } else if (randLocation) {
        randSafeLocation(kDistanceFromUnits, kTries);
    }
}

void ReportInstance::randSafeLocation(float reqDistance, int fuse) {
    const CityData& city = *CityData::instance;
    // Counting from 1 leaves the last draw for after the loop: a fuse of 10 gives nine checked
    // draws and a tenth that is accepted unchecked. The incident therefore gets a position even in
    // a crowded city.
    for (int draw = 1; draw < fuse; ++draw) {
        randomizeLocation(city);
        if (isFartherThan(reqDistance) && city.isInBorders(lat, lon)) return;
    }
    randomizeLocation(city);
    Log::warning("randSafeLocation fuse brake!");
}

bool ReportInstance::isFartherThan(float reqDistance) const {
    const GameManager& duty = *GameManager::instance;
    const Vec2 place = duty.latLonToVect(lat, lon);
    const auto anyWithin = [place](const auto& actors, float reach) {
        return std::ranges::any_of(
            actors, [&](const auto& actor) { return distance(actor->position(), place) < reach; });
    };
    // Other incidents need only a quarter of the distance: 35 from a unit means 8.75 from an
    // incident. Empty lists never stand in the way.
    return !anyWithin(duty.policeList, reqDistance) && !anyWithin(duty.reportList, reqDistance / 4);
}

void ReportInstance::randomizeLocation(const CityMap& cd) {
    if (const auto places = cd.places(ofType->poi); !ofType->poi.empty() && !places.empty()) {
        setPlace(Engine::random().pick(places), cd);
    } else if (const Way* road = drawRoad(cd)) {
        // drawRoad leaves out roads without nodes, so there is one to pick. The at() call throws
        // if a road names a node that the map does not have.
        const WayNode& node = cd.wayNodes.at(static_cast<std::size_t>(Engine::random().pick(road->nodes)));
        lat = node.lat;
        lon = node.lon;
        address = randomAddressOn(road->name);
    } else {
        getLatLonCentre({});
    }
}

Vec2 ReportInstance::getLatLonCentre(const std::string& assignedToPOI) {
    const CityData& city = *CityData::instance;
    // The midpoint of the bounds is both the start of the search and the fallback: bounds of 10
    // and 20 give 15.
    lon = (city.xmin + city.xmax) / 2;
    lat = (city.ymin + city.ymax) / 2;
    const Way* road = nullptr;
    if (const NearestPoint place({static_cast<float>(lon), static_cast<float>(lat)}, assignedToPOI);
        place.found) {
        lat = place.lat;
        lon = place.lon;
        road = place.way;
    }
    // The road is also null when the nearest point has no way, and then the street is looked up
    // from the coordinates.
    address = randomAddressOn(road ? road->name : city.getWayNameFor(lat, lon));
    return {static_cast<float>(lon), static_cast<float>(lat)};
}

void ReportInstance::setInCityCentre(const std::string& assignedToPOI) {
    getLatLonCentre(assignedToPOI);
    // Needs the coordinates that the line before has set. The marker stands on the nearest path,
    // while lat and lon keep the point found.
    createReportBase(ReportBase::getNearestPath(CityData::instance->toWorld(lat, lon)), true);
    getIcon();
}

Ref<ReportBase> ReportInstance::createReportBase(Vec2 position, bool camFollow) {
    // shared_from_this requires that a shared_ptr already owns this report.
    Ref<ReportBase> placed = GameManager::instance->addReport(shared_from_this());
    placed->moveTo(position);
    if (camFollow) CameraWork::instance->follow(placed, false);
    return placed;
}

void ReportInstance::setCallNextToReport(const ReportBase& rb, float maxDistance) {
    // Keeps placeCaller from drawing a random place over the one chosen here.
    randLocation = false;
    setPlace(rb.position());
    address = rb.reportInstance->address;
    // This report is its own source, so the position and address copied above are the starting
    // point of the draws.
    randomizeLocationNearSimple(*this, maxDistance);
}

void ReportInstance::randomizeLocationNearSimple(const ReportInstance& source, float maxDistance) {
    constexpr int kMostDraws = 20;
    const CityData& city = *CityData::instance;
    Engine::Random& random = Engine::random();
    Vec2 node;
    // The source may be this very report, so lat, lon and address must stay unchanged until the
    // draws are over.
    for (int draw = 0; draw < kMostDraws; ++draw) {
        const double angle = random.between(-360, 359);  // radians
        // Each axis has its own radius, from a quarter of maxDistance to all of it: 0.04 gives
        // 0.01 to 0.04 degrees. Snapping to a path can shift the point further.
        const double north = std::sin(angle) * random.range(maxDistance / 4, maxDistance);
        const double east = std::cos(angle) * random.range(maxDistance / 4, maxDistance);
        node = ReportBase::getNearestPath(city.toWorld(source.lat + north, source.lon + east));
        if (ReportBase::canSpawnAt(node)) break;
    }
    // If all twenty nodes are refused, the last one is used anyway.
    setPlace(node);
    const std::string street = city.getWayNameFor(lat, lon);
    // On a street without a name the source's street is borrowed, with a new house number.
    address = randomAddressOn(street.empty() ? streetOf(source.address) : street);
}

}  // namespace Tovrane

/*
 * Scans a group's places once and keeps the nearest one where an incident can spawn.
 */
#include "citymap/nearest_point.hpp"

#include "citymap/city_data.hpp"
#include "incidents/report_base.hpp"

namespace Tovrane {

NearestPoint::NearestPoint(Vec2 target, std::string_view group) {
    const CityMap& map = *CityData::instance;
    double nearest = 0;
    for (const MapPoint& place : map.places(group)) {
        const double distance = CityMap::dist(target.y, target.x, place);
        // Distance is tested first, so the spawn check runs only for a place that would win; of
        // two equally near, the earlier stays.
        if ((found && distance >= nearest) || !ReportBase::canSpawnAt(map.toWorld(place.lat, place.lon))) {
            continue;
        }
        found = true;
        nearest = distance;
        lat = place.lat;
        lon = place.lon;
        if (place.wayidx != MapPoint::kNoWay) way = &map.ways[place.wayidx];
    }
}

}  // namespace Tovrane

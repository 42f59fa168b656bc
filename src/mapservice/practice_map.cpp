/*
 * Plans a made-up town for an id and passes it to the builder that also makes maps from Overpass
 * data.
 */
#include "mapservice/practice_map.hpp"

#include "mapservice/campaign_cities.hpp"
#include "mapservice/practice/town_planner.hpp"

#include <algorithm>

namespace Tovrane::MapService {

CityFiles buildPracticeMap(std::string_view id, PracticeTown town, const Progress& progress) {
    const CampaignCity* known = findCampaignCity(id);
    const CampaignCity city =
        known != nullptr ? *known : CampaignCity{id, "Practice Town", "Kansas", {39, -98}, 10'000};
    CityPlan plan = city.plan();
    plan.box = city.box();
    // Raises too small a size to `kTiny`. The box must be set by now, as it is read here.
    const CitySource source = planTown(id, *plan.box, std::max(town.blocks, PracticeTown::kTiny));
    return buildCity(source, plan, town.pictureSize, progress);
}

void writePracticeMap(const std::filesystem::path& mapsFolder, std::string_view id, PracticeTown town) {
    buildPracticeMap(id, town).writeTo(mapsFolder);
}

}  // namespace Tovrane::MapService

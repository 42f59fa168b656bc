#pragma once

#include "mapservice/builder/map_layout.hpp"

#include <span>

namespace Tovrane::MapService {

struct CampaignCity {
    std::string_view id;
    std::string_view name;
    std::string_view region;
    /// The map's box where no extract gives one.
    LatLon centre;
    double side;  ///< metres

    [[nodiscard]] GeoBox box() const { return GeoBox::square(centre, side); }
    /// With what the story needs of this city's map, but without the box.
    [[nodiscard]] CityPlan plan() const;
};

std::span<const CampaignCity> campaignCities();

/// Null for any other city.
const CampaignCity* findCampaignCity(std::string_view id);

}  // namespace Tovrane::MapService

/*
 * Keeps the campaign's cities in a fixed table, hands it out whole or by id, and turns an entry
 * into the plan for its map. The span and pointers lead into that table, which lasts as long as
 * the program, so callers need not copy or free anything.
 */
#include "mapservice/campaign_cities.hpp"

#include <algorithm>

namespace Tovrane::MapService {
namespace {

// The size must match the number of rows: with one row too few, the array would end in a city with
// an empty id.
constexpr std::array<CampaignCity, 10> kCities{{
    {"150921582", "Kapolei", "Hawaii", {21.3375, -158.075}, 11'000},
    {"campaign_miami", "Miami", "Florida", {25.7753, -80.2080}, 8'000},
    {"151364049", "Albuquerque", "New Mexico", {35.0950, -106.6300}, 11'000},
    {"150921144", "Anchorage", "Alaska", {61.1900, -149.8700}, 10'000},
    {"153388690", "Chicago", "Illinois", {41.8825, -87.6625}, 11'500},
    {"campaign_detroit", "Detroit", "Michigan", {42.3600, -83.0700}, 9'000},
    {"26819236", "San Francisco", "California", {37.7615, -122.4445}, 12'500},
    {"61785451", "New York", "New York", {40.7195, -73.9745}, 8'500},
    {"158809705", "Boston", "Massachusetts", {42.3500, -71.0750}, 10'500},
    {"158368533", "Washington", "District of Columbia", {38.9025, -77.0300}, 11'500},
}};

// The concert in Miami has a fixed stage, addressed by the way's number, and a call from the park beside it.
constexpr PinnedWay kConcertStreet{764, {25.77578, -80.18496}};
constexpr LatLon kConcertPark{25.7750, -80.1880};

}  // namespace

CityPlan CampaignCity::plan() const {
    CityPlan plan;
    plan.city = {
        std::string(id), std::string(name), centre, {{"country", "USA"}, {"region", std::string(region)}}};
    if (id == "campaign_miami") {
        // The group has to be spelled as in kPlaceKinds, because groupPlaces matches landmarks to
        // kinds by that word.
        plan.landmarks.push_back({"park", "Bay Front Park", kConcertPark});
        plan.pinnedWay = kConcertStreet;
    }
    return plan;
}

std::span<const CampaignCity> campaignCities() {
    return kCities;
}

const CampaignCity* findCampaignCity(std::string_view id) {
    const auto* const found = std::ranges::find(kCities, id, &CampaignCity::id);
    return found == kCities.end() ? nullptr : found;
}

}  // namespace Tovrane::MapService

/*
 * Checks that NearestPoint picks the closest place of a kind, skips places where an incident
 * stands and finds nothing when none is left.
 */
#include "citymap/nearest_point.hpp"

#include "citymap/city_data.hpp"
#include "support/duty_test.hpp"

namespace Tovrane::Testing {
namespace {

using NearestPointTest = DutyTest;

TEST_F(NearestPointTest, TakesTheNearestPlaceOnWhichNoIncidentStands) {
    startEmptyDuty();
    const Vec2 northEast = duty().VectToLatLon(198, 200);
    // Builds a new NearestPoint at each call, so incidents added in between count. It may only be
    // called while a station is free, as it reads way unchecked.
    const auto nearestStation = [&] {
        const NearestPoint place(northEast, "police");
        return std::pair(duty().latLonToVect(place.lat, place.lon), place.way->name);
    };
    EXPECT_EQ(nearestStation(), std::pair(GridTown::crossing(24, 24), std::string("Street 24")));

    addIncident("rep_loud_party", GridTown::crossing(24, 24));
    EXPECT_EQ(nearestStation(), std::pair(GridTown::crossing(8, 8), std::string("Street 8")));

    addIncident("rep_loud_party", GridTown::crossing(8, 8));
    EXPECT_FALSE(NearestPoint(northEast, "police").found);
    EXPECT_FALSE(NearestPoint(northEast, "lighthouse").found);
}

}  // namespace
}  // namespace Tovrane::Testing

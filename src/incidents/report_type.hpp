#pragma once

#include <string>

namespace pugi {
class xml_node;
}

namespace Tovrane {

/// The values of `ReportType::type` that the rules tell apart. An ordinary incident has none.
namespace ReportKind {
/// Has to be found by a sector search.
inline constexpr const char* kSearch = "search";
/// The visible half of a search, which carries the sectors. Never in the table.
inline constexpr const char* kMarker = "marker";
inline constexpr const char* kFire = "fire";
inline constexpr const char* kRoad = "road";
inline constexpr const char* kEarthquake = "earthq";
inline constexpr const char* kBlizzard = "anch";
}  // namespace ReportKind

/// The picture that names the services an incident needs; empty when it needs none.
std::string serviceIcon(bool police, bool medical, bool fire);

/// A kind of incident: a row of the report-type table, or what a call says about its own incident.
struct ReportType {
    ReportType() = default;
    /// Throws when a value is not a number.
    explicit ReportType(const pugi::xml_node& row);

    /// Empty for the incidents of calls.
    std::string id;
    std::string name;
    std::string description;
    /// One of `ReportKind`, or empty.
    std::string type;
    /// The group of map places where it happens; empty for any road.
    std::string poi;
    std::string iconSprite;
    /// Its weight in the random draw.
    int popularity = 0;
    /// A fine is `bill` plus up to `billRange`.
    int bill = 0;
    int billRange = 0;
    /// Above one half, the suspects are arrested instead of fined.
    float prisonChance = 0;
    /// Game seconds.
    float timeToReact = 0;
    float fightRisk = 0;
    /// The most suspects.
    int criminalsNumber = 0;
    /// 0 to 1.
    float crimanlsArmed = 0;
    float runChance = 0;
    /// The chance that it flees as soon as it is on the map.
    float onRunAlready = 0;
    float maxSpeed = 0;
    /// The chance that a patrol notices it at one look.
    float visibility = 0;
    /// The reputation for resolving it.
    int opinionEffect = 3;
    int injuriedHeavy = 0;
    /// All the injured, the heavily injured included.
    int injuriedLight = 0;
    float techwork = 0;
    int firework = 0;
    /// Per game second.
    int fireGrowth = 0;
    int searchWork = 0;
    /// The side of the search grid, in sectors.
    int searchArea = 0;
};

}  // namespace Tovrane

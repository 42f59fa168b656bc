/*
 * Decides what a tagged OpenStreetMap object is on the map, mostly by tables that pair a key and
 * its accepted values with a meaning. `meaningOf` walks a table from the top and stops at the
 * first row that fits. The same tables are turned into query text by `overpassSelection`, so a new
 * row reaches both the reading and the query. Settlements have no such table: their tags are
 * copied selectively, and `isMoreImportant` later ranks by those copies.
 */
#include "mapservice/osm/osm_tags.hpp"

#include <fmt/format.h>
#include <osmium/osm/tag.hpp>

#include <algorithm>
#include <array>
#include <charconv>

namespace Tovrane::MapService {
namespace {

// The values also end up inside a regular expression in `overpassSelection`, so apart from the bar
// they must hold no character that has a special meaning there.
template <typename Meaning>
struct Rule {
    const char* key;
    /// Alternatives between bars; empty for any value.
    std::string_view values;
    Meaning meaning;
};

struct RoadKind {
    RoadClass roadClass;
    int usualLanes;
};

// A value without a row, such as footway or track, is no road. Links get one lane and, except for
// tertiary_link, rank one class below the road they belong to.
constexpr auto kRoadRules = std::to_array<Rule<RoadKind>>({
    {"highway", "motorway", {RoadClass::Motorway, 3}},
    {"highway", "trunk|primary", {RoadClass::Primary, 3}},
    {"highway", "motorway_link", {RoadClass::Primary, 1}},
    {"highway", "secondary", {RoadClass::Secondary, 2}},
    {"highway", "trunk_link|primary_link", {RoadClass::Secondary, 1}},
    {"highway", "tertiary", {RoadClass::Tertiary, 2}},
    {"highway", "secondary_link|tertiary_link", {RoadClass::Tertiary, 1}},
    {"highway", "residential|unclassified|living_street|road", {RoadClass::Minor, 1}},
});

// Water comes first, so an object tagged both natural=water and leisure=park is water.
constexpr auto kAreaRules = std::to_array<Rule<AreaKind>>({
    {"natural", "water", AreaKind::Water},
    {"waterway", "riverbank|dock", AreaKind::Water},
    {"landuse", "reservoir", AreaKind::Water},
    {"leisure", "park|golf_course|nature_reserve|recreation_ground|common", AreaKind::Park},
    {"landuse", "forest|cemetery|recreation_ground|village_green|meadow", AreaKind::Park},
    {"natural", "wood", AreaKind::Park},
});

/// The first rule that fits decides.
constexpr auto kPlaceRules = std::to_array<Rule<std::string_view>>({
    {"amenity", "police", "police"},
    {"amenity", "hospital", "hospital"},
    {"amenity", "fire_station", "fire_station"},
    {"leisure", "park", "park"},
    {"amenity", "school|college|university|kindergarten", "school"},
    {"amenity", "bank", "bank"},
    {"amenity", "restaurant|fast_food|cafe", "restaurant"},
    {"amenity", "bar|pub|nightclub", "bar"},
    {"amenity", "fuel", "fuel"},
    {"amenity", "pharmacy", "pharmacy"},
    {"amenity", "place_of_worship", "church"},
    {"amenity", "parking", "parking"},
    {"amenity", "bus_station|ferry_terminal", "station"},
    {"railway", "station", "station"},
    {"tourism", "hotel|motel|hostel", "hotel"},
    {"shop", "", "shop"},
    {"landuse", "industrial", "industrial"},
    {"building", "industrial|warehouse", "industrial"},
    {"amenity", "library|theatre|cinema|townhall|courthouse|post_office|community_centre", "building"},
    {"tourism", "museum", "building"},
    {"building", "apartments|office|commercial|civic|public", "building"},
});

// The value is never looked at, as `isStream` asks only whether a row fits.
constexpr auto kStreamRules = std::to_array<Rule<bool>>({{"waterway", "river|canal", true}});

/// In order of importance.
constexpr std::array<std::string_view, 3> kSettlementKinds{"city", "town", "village"};

constexpr int kMostLanes = 8;

bool isOneOf(std::string_view value, std::string_view alternatives) {
    for (std::size_t start = 0; start < alternatives.size();) {
        // After the last bar `find` returns npos, which `min` turns into the end of the text.
        // Whole alternatives are compared, so "park" does not match "parking".
        const std::size_t end = std::min(alternatives.find('|', start), alternatives.size());
        if (alternatives.substr(start, end - start) == value) return true;
        start = end + 1;
    }
    return false;
}

std::string_view valueOf(const osmium::TagList& tags, const char* key) {
    return tags.get_value_by_key(key, "");
}

template <typename Meaning, std::size_t Count>
std::optional<Meaning> meaningOf(const osmium::TagList& tags, const std::array<Rule<Meaning>, Count>& rules) {
    // A filling station with amenity=fuel and shop=convenience is "fuel", as that row stands above
    // the one for shops. A tag with an empty value counts as absent, even where a row takes any
    // value.
    for (const auto& rule : rules) {
        const std::string_view value = valueOf(tags, rule.key);
        if (!value.empty() && (rule.values.empty() || isOneOf(value, rule.values))) return rule.meaning;
    }
    return std::nullopt;
}

/// The number that the text begins with, or 0.
int leadingNumber(std::string_view text) {
    int number = 0;
    // Leaves the 0 in place if the text does not begin with a number or the number overflows:
    // "2;3" gives 2, "two" gives 0.
    std::from_chars(text.begin(), text.end(), number);
    return number;
}

std::string_view tagOf(const Settlement& settlement, std::string_view key) {
    const auto found = settlement.tags.find(key);
    return found == settlement.tags.end() ? std::string_view{} : found->second;
}

}  // namespace

std::optional<Road> roadOf(const osmium::TagList& tags, const Line& points) {
    const auto kind = meaningOf(tags, kRoadRules);
    // area=yes marks a surface, such as a square, whose outline is not a line to drive along.
    if (!kind || valueOf(tags, "area") == "yes") return std::nullopt;
    Road road{std::string(tags.get_value_by_key("name", tags.get_value_by_key("ref", ""))), kind->roadClass,
              kind->usualLanes, false, points};
    // A missing, unreadable or negative count keeps the usual lanes of the road's kind, and
    // lanes=12 is cut to 8.
    if (const int lanes = leadingNumber(valueOf(tags, "lanes")); lanes > 0) {
        road.lanes = std::min(lanes, kMostLanes);
    }
    const std::string_view oneWay = valueOf(tags, "oneway");
    const bool isImplied =
        valueOf(tags, "highway") == "motorway" || valueOf(tags, "junction") == "roundabout";
    // What a motorway or roundabout implies holds only while the tag is absent, so oneway=no keeps
    // such a road two-way.
    road.oneWay = isOneOf(oneWay, "yes|true|1|-1") || (isImplied && oneWay.empty());
    // The value -1 means one-way against the direction drawn. With the points turned round, a
    // one-way road runs from its first point to its last.
    if (oneWay == "-1") std::ranges::reverse(road.points);
    return road;
}

std::optional<AreaKind> areaKindOf(const osmium::TagList& tags) {
    return meaningOf(tags, kAreaRules);
}

std::string_view placeGroupOf(const osmium::TagList& tags) {
    // A building of no listed kind counts only if it has a name, which keeps ordinary houses out.
    // The result points to text in the tables and so outlives the tags.
    return meaningOf(tags, kPlaceRules)
        .value_or(tags.has_key("building") && tags.has_key("name") ? "building" : "");
}

bool isStream(const osmium::TagList& tags) {
    return meaningOf(tags, kStreamRules) && !tags.has_key("tunnel");
}

std::optional<Settlement> settlementOf(const osmium::TagList& tags) {
    if (std::ranges::count(kSettlementKinds, valueOf(tags, "place")) == 0 || valueOf(tags, "name").empty()) {
        return std::nullopt;
    }
    Settlement settlement;
    settlement.name = valueOf(tags, "name");
    for (const osmium::Tag& tag : tags) {
        // Translations are kept for two-letter languages only: "name:de" stays, "name:zh-Hant"
        // does not. The place tag must be kept as well, since the ranking reads it.
        const std::string_view key = tag.key();
        const bool isTranslation =
            key.starts_with("name:") && key.size() == std::string_view("name:en").size();
        if (isTranslation || isOneOf(key, "place|is_in")) {
            settlement.tags.emplace(key, tag.value());
        } else if (key == "is_in:country") {
            settlement.tags.emplace("country", tag.value());
        } else if (key == "is_in:state") {
            settlement.tags.emplace("region", tag.value());
        }
    }
    // The game reads a population as a whole number and nothing else.
    std::string population(valueOf(tags, "population"));
    // Separators would end the number early: "1,234,567" would be read as 1. A text such as "about
    // 5000" gives 0 and so no population at all.
    std::erase_if(population, [](char character) { return character == ',' || character == ' '; });
    if (const int count = leadingNumber(population); count > 0) {
        settlement.tags.emplace("population", std::to_string(count));
    }
    return settlement;
}

bool isMoreImportant(const Settlement& a, const Settlement& b) {
    // Pairs compare by kind first, so a town of 10 goes before a village of 900. The minus puts
    // larger populations first, and an unknown one counts as 0 and comes last within its kind.
    const auto rank = [](const Settlement& settlement) {
        return std::pair(std::ranges::find(kSettlementKinds, tagOf(settlement, "place")),
                         -leadingNumber(tagOf(settlement, "population")));
    };
    return rank(a) < rank(b);
}

std::string overpassSelection() {
    // Coastlines are in no table, as `addWay` checks for them itself, so they are asked for by
    // hand.
    std::string statements = R"(way["natural"="coastline"];)";
    const auto select = [&](std::string_view type, const auto& rules) {
        for (const auto& rule : rules) {
            // The row for rivers becomes way["waterway"~"^(river|canal)$"]. Without the
            // parentheses, ^ and $ would each bind to one alternative, and "riverbank" would match
            // too.
            statements += rule.values.empty()
                              ? fmt::format(R"({}["{}"];)", type, rule.key)
                              : fmt::format(R"({}["{}"~"^({})$"];)", type, rule.key, rule.values);
        }
    };
    // Roads and streams are read from ways alone, areas from ways and relations, and places from
    // nodes as well.
    select("way", kRoadRules);
    select("way", kStreamRules);
    select("wr", kAreaRules);
    select("nwr", kPlaceRules);
    return statements;
}

}  // namespace Tovrane::MapService

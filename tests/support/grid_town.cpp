/*
 * Generates a regular town as map XML. Crossings become nodes linked to their neighbours, columns
 * and rows become ways, and places are put on chosen crossings. The parts refer to each other by
 * computed numbers, so the numbering in Crossing::node and the order in which ways are written
 * must stay in step with their users. xml joins the parts, and install stores the result.
 */
#include "support/grid_town.hpp"

#include "citymap/map/city_map.hpp"
#include "citymap/map_files.hpp"
#include "core/services/preferences.hpp"
#include "engine/files.hpp"

#include <fmt/format.h>

#include <map>
#include <vector>

namespace Tovrane::Testing::GridTown {
namespace {

// 32 blocks in a row have 33 crossings.
constexpr int kSide = kBlocks + 1;
constexpr int kBlockCost = 100;

struct Crossing {
    int column;
    int row;

    bool exists() const { return column >= 0 && column < kSide && row >= 0 && row < kSide; }
    // Numbers row by row: column 2 in row 1 is 1 × 33 + 2 = 35. Check exists() first, since column
    // -1 in row 1 would give 32, the east end of row 0.
    int node() const { return row * kSide + column; }
    std::string degrees() const {
        // The double is multiplied first, so no whole-number division occurs: row 16 gives 50 +
        // 0.125 × 16 / 32 = 50.0625.
        return fmt::format(R"(lat="{}" lon="{}")", kSouth + kSpan * row / kBlocks,
                           kWest + kSpan * column / kBlocks);
    }
};

std::string nodes() {
    std::string text;
    for (int node = 0; node < kSide * kSide; ++node) {
        // The inverse of node(): 35 gives column 2, row 1.
        const Crossing here{node % kSide, node / kSide};
        std::vector<Crossing> next{{here.column - 1, here.row},
                                   {here.column + 1, here.row},
                                   {here.column, here.row - 1},
                                   {here.column, here.row + 1}};
        // Leaves two neighbours at a corner, three on an edge and four inside. It must run before
        // conns is written from the size.
        std::erase_if(next, [](Crossing other) { return !other.exists(); });
        text += fmt::format(R"(<node id="{}" {} conns="{}">)", node, here.degrees(), next.size());
        for (const Crossing other : next) {
            text += fmt::format(R"(<conn cost="{}" to="{}"/>)", kBlockCost, other.node());
        }
        text += "</node>\n";
    }
    return text;
}

/// Avenues first, so that a crossing's address is on its street.
std::string ways() {
    std::string text;
    // Ways 0 to 32 are avenues and 33 to 65 are streets, so way 35 is "Street 2".
    for (int way = 0; way < 2 * kSide; ++way) {
        const bool avenue = way < kSide;
        const int number = way % kSide;
        text += fmt::format(R"(<way lanes="2" name="{} {}" nodes="{}">)", avenue ? "Avenue" : "Street",
                            number, kSide);
        for (int step = 0; step < kSide; ++step) {
            text += fmt::format(R"(<nd ref="{}"/>)",
                                (avenue ? Crossing{number, step} : Crossing{step, number}).node());
        }
        text += "</way>\n";
    }
    return text;
}

std::string places() {
    std::map<std::string, std::vector<Crossing>> groups{
        {"police", {{8, 8}, {24, 24}}},
        {"hospital", {{16, 8}}},
        {"fire_station", {{8, 24}}},
        {"park", {{16, 16}}},
        {"spawnpoint", {{0, 16}, {32, 16}, {16, 0}, {16, 32}}}};
    // Takes 3, 7 and so on up to 27, seven values each way, which makes 49 buildings. No other
    // place uses these rows, so none shares a crossing with a building.
    for (int row = 3; row < 28; row += 4) {
        for (int column = 3; column < 28; column += 4) {
            groups["building"].push_back({column, row});
        }
    }
    int column = 4;
    for (const char* group : {"school", "bank", "shop", "restaurant", "bar", "fuel", "hotel", "pharmacy",
                              "station", "industrial", "church", "parking"}) {
        // The second place mirrors the column: school gets (4, 13) and (28, 21), and parking, the
        // last, (26, 13) and (6, 21).
        groups[group] = {{column, 13}, {kBlocks - column, 21}};
        column += 2;
    }

    std::string text = fmt::format("<pois count=\"{}\">\n", groups.size());
    // Ids run through all groups in the map's alphabetical order, so bank gets 1 and 2. A new
    // group shifts the ids of those after it.
    int id = 0;
    for (const auto& [name, crossings] : groups) {
        text += fmt::format(R"(<group count="{}" name="{}">)", crossings.size(), name);
        for (const Crossing at : crossings) {
            ++id;
            // The way is the street of the place's row, counted from 0 as ways() writes them: row
            // 8 gives 33 + 8 = 41.
            text += fmt::format(R"(<poi id="{0}" {1} name="{2} {0}" way="{3}"/>)", id, at.degrees(), name,
                                kSide + at.row);
        }
        text += "</group>\n";
    }
    return text + "</pois>\n";
}

}  // namespace

Engine::Vec2 crossing(int column, int row) {
    return {CityMap::kWidth * static_cast<float>(column) / kBlocks,
            CityMap::kHeight * static_cast<float>(row) / kBlocks};
}

std::string xml(const std::string& cityId) {
    // The counts must match what the helpers write: 33 × 33 = 1089 nodes and 66 ways.
    return fmt::format(R"(<map>
<city><node id="{}" version="1.1mob"/><tag k="name" v="Gridtown"/><tag k="population" v="90000"/></city>
<waynodes count="{}" south="{}" west="{}" east="{}" north="{}" road_level="1" z_city_level="{}">
{}</waynodes>
<ways count="{}">
{}</ways>
{}</map>
)",
                       cityId, kSide * kSide, kSouth, kWest, kWest + kSpan, kSouth + kSpan, kCityLevel,
                       nodes(), 2 * kSide, ways(), places());
}

void install(const std::string& cityId) {
    Files::write(mapFilePath(cityId), xml(cityId));
    Preferences::cityID = cityId;
}

}  // namespace Tovrane::Testing::GridTown

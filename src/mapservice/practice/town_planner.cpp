/*
 * Makes up a complete town as roads, areas and named places. Roads and greens start as blocks
 * counted from the middle of the town, pass through streetPoint() or onPlan() to plan units, where
 * water is tested, and end as positions on the globe. The kind of a district is not stored but
 * drawn anew from its cell, so the code for streets, winding and greens agrees on it. All steps
 * append to one town, which plan() hands over at the end.
 */
#include "mapservice/practice/town_planner.hpp"

#include "mapservice/builder/place_groups.hpp"
#include "mapservice/practice/terrain.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

// The town is a grid of blocks, bent by the terrain. Every sixth line is an arterial, and each district
// between the arterials keeps a pattern of side streets that suits its kind.

namespace Tovrane::MapService {
namespace {

constexpr int kDistrictBlocks = 6;
/// Points across the map on a street that runs all the way, so that bends look round.
constexpr int kSmoothness = 144;
constexpr int kBlocksPerPlace = 8;

constexpr std::array kNames{
    "Alder",    "Ashford", "Bayberry", "Beacon", "Birch",    "Cannery",  "Carver",  "Cedar",   "Chapel",
    "Chestnut", "Clay",    "Cooper",   "Dover",  "Elm",      "Fairview", "Ferry",   "Foundry", "Garden",
    "Granite",  "Harbor",  "Hawthorn", "Heron",  "Highland", "Juniper",  "Kestrel", "Lantern", "Laurel",
    "Liberty",  "Linden",  "Magnolia", "Maple",  "Mason",    "Meadow",   "Mill",    "Oak",     "Orchard",
    "Pearl",    "Pine",    "Prospect", "Quarry", "Ridge",    "Rowan",    "Spring",  "Summit",  "Sycamore",
    "Tanner",   "Union",   "Vine",     "Walnut", "Willow"};

enum class District { Downtown, LongBlocks, Suburb, Industry, Park, Fields };

/// A crossing of the grid, or a step from one to the next.
struct Cell {
    int x = 0;
    int y = 0;
};

constexpr Cell kEast{1, 0};
constexpr Cell kNorth{0, 1};

// The remainder of a negative number is negative in C++; this one is in 0 to count - 1. For -1 and
// 6 it gives (-1 + 6) % 6 = 5.
int wrapped(int value, int count) {
    return (value % count + count) % count;
}

// Rounds down, so that districts are equally wide on both sides of 0: line -1 gives (-1 - 5) / 6 =
// -1, where plain division would give 0.
int districtOf(int line) {
    return (line - wrapped(line, kDistrictBlocks)) / kDistrictBlocks;
}

bool isArterial(int line) {
    return line % kDistrictBlocks == 0;
}

class TownPlanner {
public:
    // `blocks` must be above 0, since positions are divided by it. With 12 blocks the reach is
    // 10.2 rounded up, so the lines run from -11 to 11.
    TownPlanner(std::string_view seed, const GeoBox& box, int blocks)
        : dice_(seed),
          terrain_(dice_),
          box_(box),
          blocks_(blocks),
          reach_(static_cast<int>(std::ceil(blocks * Terrain::kReach))) {}

    // To be called once per planner, as it moves the town out.
    CitySource plan() {
        town_.extent = box_.scaled(3);
        town_.credit = "Practice map: these are not the real streets";
        for (int line = -reach_; line <= reach_; ++line) {
            layStreet(line, kEast);
            layStreet(line, kNorth);
        }
        layDiagonal();
        layMotorway("Coast Expressway", kNorth, -0.2);
        layMotorway("Crosstown Freeway", kEast, dice_.roll("freeway's side") < 0.5 ? -0.27 : 0.27);
        for (int y = districtOf(-reach_); y < districtOf(reach_); ++y) {
            for (int x = districtOf(-reach_); x < districtOf(reach_); ++x) layGreens({x, y});
        }
        addArea(AreaKind::Water, terrain_.seaOutline());
        addArea(AreaKind::Water, terrain_.riverOutline());
        scatterPlaces();
        return std::move(town_);
    }

private:
    [[nodiscard]] PlanPoint onPlan(double x, double y) const {
        return terrain_.bend({x / blocks_, y / blocks_});
    }
    [[nodiscard]] LatLon onGlobe(PlanPoint point) const { return box_.at(point.x + 0.5, point.y + 0.5); }

    [[nodiscard]] std::string_view anyName(std::string_view question, int a, int b) const {
        // A roll is below 1, so with 50 names the index is at most 49.
        return kNames.at(static_cast<std::size_t>(dice_.roll(question, a, b) * kNames.size()));
    }

    // Distances are shares of the map's width, taken from the middle of the district. With 72
    // blocks, district (2, 1) is at hypot(2.5, 1.5) * 6 / 72 = 0.24.
    [[nodiscard]] District kindOf(Cell district) const {
        const double fromCentre = std::hypot(district.x + 0.5, district.y + 0.5) * kDistrictBlocks / blocks_;
        const double luck = dice_.roll("district", district.x, district.y);
        // The second test holds for the four districts that touch the middle, so even the smallest
        // town has a downtown.
        if (fromCentre < 0.12 || std::max(std::abs(district.x + 0.5), std::abs(district.y + 0.5)) < 1) {
            return District::Downtown;
        }
        if (luck < 0.06) return District::Park;
        if (luck < 0.14) return District::Industry;
        // The random shift makes the borders between the kinds ragged. A district at 0.24 ends up
        // between 0.12 and 0.36, and so is either Downtown or LongBlocks.
        const double remoteness =
            fromCentre + dice_.between(-0.12, 0.12, "remoteness", district.x, district.y);
        if (remoteness < 0.38) return remoteness < 0.2 ? District::Downtown : District::LongBlocks;
        return remoteness < 0.68 ? District::Suburb : District::Fields;
    }

    // Decides on one block of a side street, the one from `from` to its neighbour along `step`, so
    // a street can have gaps. Arterials are not asked about.
    [[nodiscard]] bool hasSideStreet(Cell from, Cell step) const {
        const Cell district{districtOf(from.x), districtOf(from.y)};
        const int line = step.x != 0 ? from.y : from.x;
        // True for exactly one of the two directions in a district, which gets the denser streets;
        // those across it are thinned out, which makes the blocks long.
        const bool withTheGrain = (step.x != 0) == (dice_.roll("grain", district.x, district.y) < 0.5);
        const double luck = dice_.roll(step.x != 0 ? "street" : "avenue", from.x, from.y);
        switch (kindOf(district)) {
        case District::Downtown: return luck < 0.98;
        case District::LongBlocks: return luck < (withTheGrain || line % 2 == 0 ? 0.95 : 0.1);
        // Every third line is kept throughout, so that a suburb has a through street each way
        // midway between its arterials.
        case District::Suburb: return line % 3 == 0 || luck < (withTheGrain ? 0.8 : 0.15);
        case District::Industry: return line % 3 == 0 && luck < 0.85;
        case District::Park:
        case District::Fields: break;
        }
        return false;
    }

    /// Side streets wind in the suburbs, but still meet the arterials where the grid does.
    [[nodiscard]] PlanPoint streetPoint(double x, double y) const {
        const Cell district{static_cast<int>(std::floor(x / kDistrictBlocks)),
                            static_cast<int>(std::floor(y / kDistrictBlocks))};
        if (kindOf(district) != District::Suburb) return onPlan(x, y);
        // Both angles go from 0 to pi across the district, so the shifts below vanish on all four
        // of its edges and neighbouring districts join without a step. In between, a point moves
        // by at most 0.7 blocks along either axis.
        const double u = (x / kDistrictBlocks - district.x) * std::numbers::pi;
        const double v = (y / kDistrictBlocks - district.y) * std::numbers::pi;
        const double swing = dice_.between(-0.7, 0.7, "winding", district.x, district.y);
        return onPlan(x + swing * std::sin(u) * std::sin(2 * v), y - swing * std::sin(2 * u) * std::sin(v));
    }

    /// Lays `road` from `start` for `count` steps, in as many pieces as the water and `exists` leave of it.
    template <typename Exists>
    void lay(Road road, Cell start, Cell step, int count, Exists exists) {
        // Larger towns get fewer points to a block: 4 with 12 blocks, 2 with 72 and 1 with 360.
        const int pieces = std::max(1, std::min(4, kSmoothness / blocks_));
        // Depends on the order of RoadClass. Roads from Secondary up are cut by the sea alone and
        // cross the river; the others stop at both.
        const bool hasBridges = road.roadClass >= RoadClass::Secondary;
        const auto endPiece = [&] {
            if (!road.points.empty()) {
                // Stores a copy, so that `road` keeps its name, class and lanes for the piece
                // after the gap.
                town_.roads.push_back(road);
                road.points.clear();
            }
        };
        for (int i = 0; i < count; ++i) {
            const Cell from{start.x + i * step.x, start.y + i * step.y};
            PlanLine block;
            // For a block that does not exist `last` is -1, so the loop adds nothing and the empty
            // block ends the piece below.
            for (int piece = 0, last = exists(from) ? pieces : -1; piece <= last; ++piece) {
                const double along = static_cast<double>(piece) / pieces;
                block.push_back(streetPoint(from.x + along * step.x, from.y + along * step.y));
            }
            // One wet point drops the whole block, so a road ends at a crossing and not partway to
            // the water.
            if (block.empty() || std::ranges::any_of(block, [&](PlanPoint point) {
                    return hasBridges ? terrain_.isSea(point) : !terrain_.isDry(point);
                })) {
                endPiece();
                continue;
            }
            // A block starts at the point where the one before it ended, so that point is skipped
            // unless a new piece begins. With 4 pieces the first block adds 5 points and the next
            // ones 4 each.
            for (std::size_t piece = road.points.empty() ? 0 : 1; piece < block.size(); ++piece) {
                road.points.push_back(onGlobe(block[piece]));
            }
        }
        endPiece();
    }

    void layStreet(int line, Cell step) {
        const bool runsEast = step.x != 0;
        Road road;
        // 7 and 50 have no common factor, so 50 successive lines in one direction get 50 different
        // names. The roll shifts the list separately for each direction.
        const auto* const name =
            kNames.at(wrapped(line * 7 + static_cast<int>(dice_.roll("names", step.x) * 50), kNames.size()));
        if (isArterial(line)) {
            const int rank = districtOf(line);
            road.roadClass = rank % 4 == 0   ? RoadClass::Primary
                             : rank % 2 == 0 ? RoadClass::Secondary
                                             : RoadClass::Tertiary;
            road.lanes = road.roadClass == RoadClass::Primary ? 4 : 2;
            road.name = fmt::format("{} {}", name, runsEast ? "Boulevard" : "Parkway");
        } else {
            road.name = fmt::format("{} {}", name, runsEast ? "Street" : "Avenue");
            road.oneWay = std::abs(line) == 1;
        }
        const Cell start = runsEast ? Cell{-reach_, line} : Cell{line, -reach_};
        // lay() may add several pieces or none; those from this index on belong to this street.
        const std::size_t first = town_.roads.size();
        lay(road, start, step, 2 * reach_,
            [&](Cell from) { return isArterial(line) || hasSideStreet(from, step); });
        // The one-way streets either side of a main axis run against each other.
        for (std::size_t i = first; line == 1 && i < town_.roads.size(); ++i) {
            std::ranges::reverse(town_.roads[i].points);
        }
    }

    /// The old country road, which was there before the grid.
    void layDiagonal() {
        // Heads west from the middle, away from the bay, and passes through a crossing of the grid
        // at each step.
        const Cell step{-1, dice_.roll("diagonal") < 0.5 ? 1 : -1};
        lay({"Old Post Road", RoadClass::Primary, 4, false, {}}, {0, 0}, step, reach_,
            [](Cell) { return true; });
    }

    /// Sweeps across the grid, joined to every second arterial by a ramp.
    void layMotorway(const std::string& name, Cell step, double offset) {
        constexpr int kRampBlocks = 2;
        // Lets the rest of the method ignore which way the motorway runs: `along` follows it and
        // `across` is the distance to its side, both in blocks.
        const auto gridPoint = [&](double along, double across) {
            return step.x != 0 ? onPlan(along, across) : onPlan(across, along);
        };
        // The name also picks the wave, so the motorways sway differently. With 72 blocks an
        // offset of -0.2 is 14.4 blocks from the middle, give or take 5.
        const auto course = [&](int along) {
            return (offset + 0.07 * terrain_.wave(name, 0.7 * along / blocks_)) * blocks_;
        };
        Road motorway{name, RoadClass::Motorway, 6, false, {}};
        for (int along = -reach_; along <= reach_; ++along) {
            const PlanPoint point = gridPoint(along, course(along));
            // Ends the motorway for good, unlike lay(), which goes on behind the water.
            if (terrain_.isSea(point)) break;
            motorway.points.push_back(onGlobe(point));
            const PlanPoint junction = gridPoint(along - kRampBlocks, std::round(course(along)) + 1);
            if ((along - kRampBlocks) % (2 * kDistrictBlocks) == 0 && terrain_.isDry(junction)) {
                const PlanPoint curve = gridPoint(along - kRampBlocks * 0.7, course(along - 1) + 0.35);
                town_.roads.push_back(
                    {"", RoadClass::Primary, 1, false, {onGlobe(point), onGlobe(curve), onGlobe(junction)}});
            }
        }
        town_.roads.push_back(std::move(motorway));
    }

    void addArea(AreaKind kind, const PlanLine& outline) {
        Line ring;
        for (const PlanPoint point : outline) ring.push_back(onGlobe(point));
        town_.areas.push_back({kind, {std::move(ring)}});
    }

    // `corner` is the south-west one and `size` is in blocks. The edge goes through streetPoint(),
    // so that it bends along with the streets around it.
    void addPark(Cell corner, int size) {
        constexpr double kVerge = 0.08;  // blocks
        constexpr int kSteps = 6;
        const double side = size - 2 * kVerge;
        double x = corner.x + kVerge;
        double y = corner.y + kVerge;
        PlanLine outline;
        // Walks round counterclockwise with 6 points to a side. Each side starts where the last
        // one ended, and the first point is not repeated at the end.
        for (const Cell step : {kEast, kNorth, Cell{-1, 0}, Cell{0, -1}}) {
            for (int i = 0; i < kSteps; ++i) {
                outline.push_back(streetPoint(x, y));
                x += step.x * side / kSteps;
                y += step.y * side / kSteps;
            }
        }
        addArea(AreaKind::Park, outline);
        town_.places.push_back(
            {"park", fmt::format("{} Park", anyName("park", corner.x, corner.y)), onGlobe(outline.front())});
    }

    void addPond(double x, double y) {
        constexpr int kSteps = 40;
        PlanLine outline;
        for (int i = 0; i < kSteps; ++i) {
            const double angle = 2 * std::numbers::pi * i / kSteps;
            // Between 0.62 and 1.58 blocks. layGreens() puts the centre 2 to 4 blocks into a
            // district of 6, so the pond stays inside its park. The position shifts the sines,
            // which gives ponds different shapes.
            const double radius = 1.1 + 0.3 * std::sin(2 * angle + x) + 0.18 * std::sin(3 * angle + y);
            outline.push_back(onPlan(x + radius * std::cos(angle), y + radius * std::sin(angle)));
        }
        addArea(AreaKind::Water, outline);
    }

    void layGreens(Cell district) {
        const Cell corner{district.x * kDistrictBlocks, district.y * kDistrictBlocks};
        const auto somewhere = [&](std::string_view question, double low, double high) {
            return dice_.between(low, high, question, district.x, district.y);
        };
        if (kindOf(district) == District::Park) {
            addPark(corner, kDistrictBlocks);
            addPond(corner.x + somewhere("pond east", 2, 4), corner.y + somewhere("pond north", 2, 4));
        } else if (kindOf(district) != District::Fields && somewhere("green", 0, 1) < 0.6) {
            // The casts give 0 to 4, so even a park of 2 blocks ends within its district.
            addPark({corner.x + static_cast<int>(somewhere("green east", 0, 5)),
                     corner.y + static_cast<int>(somewhere("green north", 0, 5))},
                    somewhere("green's size", 0, 1) < 0.7 ? 1 : 2);
        }
    }

    /// More of everything in the middle. The builder keeps what a map needs and adds what is missing.
    void scatterPlaces() {
        for (const PlaceKind& kind : kPlaceKinds) {
            // Parks are left out because addPark() has named them already. The number grows with
            // the town, up to twice `most`: 72 blocks ask for nine times `fewest`.
            const int count =
                kind.group == "park" ? 0 : std::min(kind.most * 2, kind.fewest * blocks_ / kBlocksPerPlace);
            for (int i = 0; i < count; ++i) {
                const auto offset = [&](int axis) {
                    // The difference of two rolls lies between -0.5 and 0.5 and is most often near
                    // 0, which crowds the places in the middle. The axes use rolls 0 and 2, and 1
                    // and 3, so they are independent.
                    return (dice_.roll(kind.group, i, axis) - dice_.roll(kind.group, i, axis + 2)) / 2;
                };
                const PlanPoint point{offset(0), offset(1)};
                // A place in the water is dropped and not moved, so the count is an upper limit.
                if (terrain_.isDry(point)) {
                    town_.places.push_back({std::string(kind.group),
                                            fmt::format("{} {}", anyName(kind.noun, i, 0), kind.noun),
                                            onGlobe(point)});
                }
            }
        }
    }

    // Must stay ahead of `terrain_`, which is initialised from it.
    Dice dice_;
    Terrain terrain_;
    GeoBox box_;
    int blocks_;
    /// Lines of the grid either side of the middle.
    int reach_;
    CitySource town_;
};

}  // namespace

CitySource planTown(std::string_view seed, const GeoBox& box, int blocks) {
    return TownPlanner(seed, box, blocks).plan();
}

}  // namespace Tovrane::MapService

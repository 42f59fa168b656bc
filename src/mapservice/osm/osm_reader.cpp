/*
 * Reads OpenStreetMap files through libosmium into the source that a city is built from, or into
 * just a header's box or a list of settlements. A full read makes two passes: the first gathers
 * node positions and the relations worth keeping, the second resolves ways against them into
 * roads, coastlines, streams, areas and places. The extent is settled after that, since it may
 * have to be guessed from the roads, and only then are the sea and the multipolygons closed
 * against it.
 */
#include "mapservice/osm/osm_reader.hpp"

#include "mapservice/osm/osm_tags.hpp"
#include "mapservice/osm/shores.hpp"

#include <fmt/format.h>
#include <osmium/io/pbf_input.hpp>
#include <osmium/io/xml_input.hpp>
#include <osmium/osm.hpp>

#include <algorithm>
#include <unordered_map>

namespace Tovrane::MapService {
namespace {

namespace fs = std::filesystem;
using Id = osmium::object_id_type;

// `Shores` tests candidate outlines of water against each sample, so this bounds the cost of those
// tests.
constexpr std::size_t kDryLandSamples = 600;

LatLon toLatLon(osmium::Location location) {
    return {location.lat(), location.lon()};
}

// A header may hold several boxes, which are merged into one that spans them all. With none the
// merged box is invalid, and there is no extent.
std::optional<GeoBox> extentOf(osmium::io::Reader& reader) {
    const osmium::Box box = reader.header().joined_boxes();
    if (!box.valid()) return std::nullopt;
    return GeoBox{box.bottom_left().lon(), box.bottom_left().lat(), box.top_right().lon(),
                  box.top_right().lat()};
}

/// By its absolute path, since the library would fetch a name that looks like an address.
osmium::io::File localFile(const fs::path& file) {
    return osmium::io::File(fs::absolute(file).string(), file.extension() == ".pbf" ? "pbf" : "osm");
}

void addIfSettlement(const osmium::Node& node, std::vector<Settlement>& settlements) {
    // The library throws when the coordinates of an invalid location are read, so without this
    // check a single such node would end the whole read.
    if (auto settlement = settlementOf(node.tags()); settlement && node.location().valid()) {
        settlement->id = std::to_string(node.id());
        settlement->position = toLatLon(node.location());
        settlements.push_back(std::move(*settlement));
    }
}

/// For a file that does not say what it covers: where nearly all the roads are, and a little more, since a
/// few long ways usually run far past the rest.
GeoBox guessExtent(Line points) {
    const GeoBox all = GeoBox::around(points).scaled(1.002);
    // One point in a hundred is left out at each end of each axis: of 1000 points sorted by
    // latitude, index 10 gives the south and 989 the north. Below 100 points nothing is left out.
    // The list must not be empty, which `read` has checked.
    const std::size_t stray = points.size() / 100;
    GeoBox most;
    std::ranges::sort(points, {}, &LatLon::lat);
    most.south = points[stray].lat;
    most.north = points[points.size() - 1 - stray].lat;
    std::ranges::sort(points, {}, &LatLon::lon);
    most.west = points[stray].lon;
    most.east = points[points.size() - 1 - stray].lon;
    // A single straight road has no area of its own.
    return all.hasArea() && most.hasArea()
               ? most.scaled(1.25).intersection(all)
               : GeoBox::square(all.centre(), 2 * (all.widthInMetres() + all.heightInMetres()));
}

/// Reads the file twice: nodes and relations, then the ways that need the one and make up the other.
class ExtractReader {
public:
    // Good for one call per reader, since the collected data is moved out on the way.
    CitySource read(const osmium::io::File& file, std::optional<GeoBox> extent) {
        const std::optional<GeoBox> stated = readNodesAndRelations(file);
        readWays(file);
        Line roadPoints;
        for (const Road& road : source_.roads) {
            roadPoints.insert(roadPoints.end(), road.points.begin(), road.points.end());
        }
        if (roadPoints.empty()) throw BuildError("it has no drivable roads");
        if (!extent) extent = stated;
        // The caller's box goes before the header's, but either is dropped for a guess if no road
        // point lies in it. The lambda refers to `extent` itself, so after a guess it tests the
        // new box.
        const auto isCovered = [&](LatLon point) { return extent && extent->contains(point); };
        if (std::ranges::none_of(roadPoints, isCovered)) extent = guessExtent(roadPoints);
        source_.extent = *extent;
        // The samples of dry land are drawn from what is left here. Water is closed along the edge
        // of the extent, so points beyond it would say nothing about whether the shore came out
        // right.
        std::erase_if(roadPoints, std::not_fn(isCovered));
        addWaterAndRelations(roadPoints);
        // Stable, so equally important settlements keep the order of the file. The search for the
        // city by name takes the first match and relies on this sorting.
        std::ranges::stable_sort(source_.settlements, isMoreImportant);
        source_.credit = "Map data © OpenStreetMap contributors";
        return std::move(source_);
    }

private:
    // A relation held back until its ways have been read. It may be an area, a place or both, and
    // its place has no real position until then.
    struct Multipolygon {
        std::optional<AreaKind> kind;
        Place place;
        std::vector<Id> members;
    };

    // Ways are left to a second reader because a file may list them ahead of the nodes and
    // relations that `addWay` has to look up.
    std::optional<GeoBox> readNodesAndRelations(const osmium::io::File& file) {
        osmium::io::Reader reader(file, osmium::osm_entity_bits::node | osmium::osm_entity_bits::relation,
                                  osmium::io::read_meta::no);
        const std::optional<GeoBox> box = extentOf(reader);
        while (const osmium::memory::Buffer buffer = reader.read()) {
            for (const auto& node : buffer.select<osmium::Node>()) addNode(node);
            for (const auto& relation : buffer.select<osmium::Relation>()) addRelation(relation);
        }
        // Closed by hand because an error in the library's reading threads can still surface here
        // as an exception, which the destructor would swallow.
        reader.close();
        // `piecesOf` finds nodes by binary search, so this must happen before the first way is
        // read.
        std::sort(locations_.begin(), locations_.end());
        return box;
    }

    void readWays(const osmium::io::File& file) {
        osmium::io::Reader reader(file, osmium::osm_entity_bits::way, osmium::io::read_meta::no);
        while (const osmium::memory::Buffer buffer = reader.read()) {
            for (const auto& way : buffer.select<osmium::Way>()) addWay(way);
        }
        reader.close();
    }

    static Place placeOf(const osmium::TagList& tags, LatLon position) {
        return {std::string(placeGroupOf(tags)), tags.get_value_by_key("name", ""), position};
    }

    void addPlace(Place place) {
        if (!place.group.empty()) source_.places.push_back(std::move(place));
    }

    void addNode(const osmium::Node& node) {
        if (!node.location().valid()) return;
        locations_.emplace_back(node.id(), node.location());
        if (!node.tags().empty()) {
            addPlace(placeOf(node.tags(), toLatLon(node.location())));
            addIfSettlement(node, source_.settlements);
        }
    }

    void addRelation(const osmium::Relation& relation) {
        Multipolygon polygon{areaKindOf(relation.tags()), placeOf(relation.tags(), {}), {}};
        if (!polygon.kind && polygon.place.group.empty()) return;
        // Each way is taken once. Listed twice, an open way would be joined to its own copy, there
        // and back, into a ring without area.
        for (const auto& member : relation.members()) {
            if (member.type() == osmium::item_type::way &&
                std::ranges::count(polygon.members, member.ref()) == 0) {
                polygon.members.push_back(member.ref());
                // The bare lookup creates an empty entry, which tells `addWay` to keep the lines
                // of this way.
                memberLines_[member.ref()];
            }
        }
        multipolygons_.push_back(std::move(polygon));
    }

    /// The way, broken wherever the file lacks a node of it.
    [[nodiscard]] std::vector<Line> piecesOf(const osmium::Way& way) const {
        // For nodes 1 2 3 4 5 with 3 lacking, the pieces are 1-2 and 4-5. Several missing nodes in
        // a row make a single break, and a piece of one point is dropped because it forms no line.
        std::vector<Line> pieces(1);
        for (const osmium::NodeRef& node : way.nodes()) {
            const auto found = std::ranges::lower_bound(locations_, node.ref(), {}, &Located::first);
            if (found != locations_.end() && found->first == node.ref()) {
                pieces.back().push_back(toLatLon(found->second));
            } else if (!pieces.back().empty()) {
                pieces.emplace_back();
            }
        }
        std::erase_if(pieces, [](const Line& piece) { return piece.size() < 2; });
        return pieces;
    }

    void addWay(const osmium::Way& way) {
        const osmium::TagList& tags = way.tags();
        const std::vector<Line> pieces = piecesOf(way);
        if (pieces.empty()) return;
        Line outline;
        for (const Line& piece : pieces) {
            outline.insert(outline.end(), piece.begin(), piece.end());
            // Each piece becomes a road of its own, so no road leads across a gap. Road, coastline
            // and stream exclude each other in this order, while place and area are judged
            // separately below.
            if (auto road = roadOf(tags, piece)) {
                source_.roads.push_back(std::move(*road));
            } else if (tags.has_tag("natural", "coastline")) {
                coastlines_.push_back(piece);
            } else if (isStream(tags)) {
                source_.streams.push_back(piece);
            }
        }
        // Has to come before the outline is moved into an area.
        addPlace(placeOf(tags, GeoBox::around(outline).centre()));
        if (const auto kind = areaKindOf(tags); kind && way.is_closed()) {
            source_.areas.push_back({*kind, {std::move(outline)}});
        }
        // The pieces are stored apart, not as the joined outline, so that a relation's lines are
        // matched by their true ends.
        if (const auto member = memberLines_.find(way.id()); member != memberLines_.end()) {
            member->second = pieces;
        }
    }

    void addWaterAndRelations(const Line& roadPoints) {
        Line dryLand;
        // The step spreads the samples over all roads and keeps them within the limit: 6000 points
        // give a step of 11 and 546 samples, 500 points a step of 1 and all of them.
        for (std::size_t i = 0; i < roadPoints.size(); i += roadPoints.size() / kDryLandSamples + 1) {
            dryLand.push_back(roadPoints[i]);
        }
        const Shores shores(source_.extent, std::move(dryLand));
        source_.areas.push_back({AreaKind::Water, shores.sea(std::move(coastlines_))});
        for (Multipolygon& polygon : multipolygons_) {
            std::vector<Line> lines;
            for (const Id member : polygon.members) {
                // Copied, not moved, since several relations may share a way.
                lines.insert(lines.end(), memberLines_[member].begin(), memberLines_[member].end());
            }
            if (lines.empty()) continue;
            // The first line stands for the whole relation, so a place made of several outlines
            // sits at the middle of one of them.
            polygon.place.position = GeoBox::around(lines.front()).centre();
            addPlace(std::move(polygon.place));
            if (polygon.kind) {
                // Water goes through `Shores`, which can also close a lake that the extent cuts
                // open. For other kinds only rings that close by themselves are kept.
                source_.areas.push_back({*polygon.kind, polygon.kind == AreaKind::Water
                                                            ? shores.lake(std::move(lines))
                                                            : closedRings(std::move(lines))});
            }
        }
    }

    using Located = std::pair<Id, osmium::Location>;

    CitySource source_;
    /// Sorted by id once the nodes are read.
    std::vector<Located> locations_;
    std::vector<Multipolygon> multipolygons_;
    // Holds a key for every way that a kept relation names. The lines stay empty if the file lacks
    // that way.
    std::unordered_map<Id, std::vector<Line>> memberLines_;
    std::vector<Line> coastlines_;
};

}  // namespace

CitySource readExtract(const fs::path& file, std::optional<GeoBox> extent) {
    try {
        if (!fs::is_regular_file(file)) throw BuildError("there is no such file");
        if (fs::file_size(file) == 0) throw BuildError("it is empty");
        // Only the last suffix counts, and its case matters: "a.osm.pbf" passes as ".pbf", while
        // "a.osm.gz" and "a.PBF" are refused.
        if (file.extension() != ".pbf" && file.extension() != ".osm") {
            throw BuildError("an extract is a .osm.pbf or .osm file");
        }
        return ExtractReader().read(localFile(file), extent);
    } catch (const BuildError& error) {
        // A `BuildError` carries just the reason, and the file is named here. Any other exception
        // comes from the library or the file system and is reported as damage.
        throw BuildError(fmt::format("cannot use {}: {}", file.string(), error.what()));
    } catch (const std::exception& error) {
        throw BuildError(
            fmt::format("cannot use {}: it is damaged or unreadable ({})", file.string(), error.what()));
    }
}

std::optional<GeoBox> readExtent(const fs::path& file) {
    try {
        // With no kind of object asked for, the header is all that is needed, so this stays quick
        // for a large extract.
        osmium::io::Reader reader(localFile(file), osmium::osm_entity_bits::nothing);
        return extentOf(reader);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<Settlement> readSettlements(const std::string& xml) {
    std::vector<Settlement> settlements;
    try {
        // The library reads from the string's own memory, so `xml` must stay unchanged until the
        // reader is done.
        osmium::io::Reader reader(osmium::io::File(xml.data(), xml.size(), "osm"),
                                  osmium::osm_entity_bits::node);
        while (const osmium::memory::Buffer buffer = reader.read()) {
            for (const auto& node : buffer.select<osmium::Node>()) addIfSettlement(node, settlements);
        }
        reader.close();
    } catch (const std::exception& error) {
        throw BuildError(fmt::format("not an OpenStreetMap document ({})", error.what()));
    }
    std::ranges::stable_sort(settlements, isMoreImportant);
    return settlements;
}

}  // namespace Tovrane::MapService

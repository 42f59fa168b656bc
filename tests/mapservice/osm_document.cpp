/*
 * Collects OpenStreetMap elements as text while a test draws, then joins them into one document in
 * `xml`. Nodes, ways and relations draw their ids from one counter, and a spot used again gives
 * the same node, which is how roads get connected. The functions at the end read a finished map
 * back and check it as a whole, whatever it was built from.
 */
#include "mapservice/osm_document.hpp"

#include "citymap/map/map_reader.hpp"
#include "engine/text.hpp"
#include "mapservice/builder/place_groups.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Tovrane::Testing {
namespace {

// Splits at the first `=` and drops pieces without one, so empty tags give nothing. Values go in
// unescaped; callers write XML entities themselves.
std::string tagElements(const std::string& tags) {
    std::string xml;
    for (const std::string& tag : Text::split(tags, '|')) {
        if (const std::size_t equals = tag.find('='); equals != std::string::npos) {
            xml += fmt::format(R"(<tag k="{}" v="{}"/>)", tag.substr(0, equals), tag.substr(equals + 1));
        }
    }
    return xml;
}

std::size_t reachableFromFirstNode(const CityMap& map) {
    std::vector<bool> seen(map.wayNodes.size());
    // The list of found nodes is also the queue. It is walked by index because `push_back` may
    // move its elements.
    std::vector found{0};
    seen.at(0) = true;
    for (std::size_t next = 0; next < found.size(); ++next) {
        for (const WayConnection& connection : map.wayNodes[found[next]].neighbours) {
            if (!seen[connection.to]) found.push_back(connection.to);
            seen[connection.to] = true;
        }
    }
    return found.size();
}

}  // namespace

OsmDocument OsmDocument::grid(int size) {
    OsmDocument document;
    for (int line = 0; line <= size; ++line) {
        std::vector<Spot> street;
        std::vector<Spot> avenue;
        for (int along = 0; along <= size; ++along) {
            street.push_back({1.0 * along, 1.0 * line});
            avenue.push_back({1.0 * line, 1.0 * along});
        }
        document.way(street, fmt::format("highway=residential|name=Street {}", line));
        document.way(avenue, fmt::format("highway=residential|name=Avenue {}", line));
    }
    return document;
}

long OsmDocument::node(Spot spot, const std::string& tags) {
    // A new spot starts at 0, which is no real id as the counter begins at five billion. Tags
    // force a new node even on a known spot: later ways use it, while ways drawn before keep the
    // old id. Spots match by exact value.
    long& id = nodeIds_[{spot.x, spot.y}];
    if (id == 0 || !tags.empty()) {
        id = ++lastId_;
        nodes_ += fmt::format("<node id=\"{}\" lat=\"{:.7f}\" lon=\"{:.7f}\">{}</node>\n", id, at(spot).lat,
                              at(spot).lon, tagElements(tags));
    }
    return id;
}

long OsmDocument::way(const std::vector<Spot>& spots, const std::string& tags) {
    std::string references;
    for (const Spot spot : spots) references += fmt::format(R"(<nd ref="{}"/>)", node(spot));
    others_ += fmt::format("<way id=\"{}\">{}{}</way>\n", ++lastId_, references, tagElements(tags));
    return lastId_;
}

void OsmDocument::relation(const std::vector<long>& ways, const std::string& tags) {
    std::string members;
    // Ids are not checked, so a relation can name a way that the document lacks.
    for (const long way : ways) members += fmt::format(R"(<member type="way" ref="{}" role=""/>)", way);
    others_ += fmt::format("<relation id=\"{}\">{}{}</relation>\n", ++lastId_, members, tagElements(tags));
}

void OsmDocument::setBounds(Spot southWest, Spot northEast) {
    bounds_ = fmt::format(R"(<bounds minlat="{}" minlon="{}" maxlat="{}" maxlon="{}"/>)", at(southWest).lat,
                          at(southWest).lon, at(northEast).lat, at(northEast).lon);
}

std::string OsmDocument::xml() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osm version=\"0.6\" generator=\"Overpass API\">\n"
           "<note>Made up for a test.</note>\n<meta osm_base=\"2024-01-01T00:00:00Z\"/>\n" +
           bounds_ + others_ + nodes_ + "</osm>\n";
}

CityMap loadMap(const std::filesystem::path& file) {
    CityMap map;
    readCityMap(file, map, [&](const std::string& failure) { ADD_FAILURE() << file << ": " << failure; });
    return map;
}

// A failed `ASSERT` leaves just this function; the calling test goes on.
void expectPlayable(const CityMap& map) {
    const MapService::GeoBox box{map.xmin, map.ymin, map.xmax, map.ymax};
    EXPECT_NEAR(box.widthInMetres(), box.heightInMetres(), 1);
    EXPECT_THAT(map.cityHeaderData.cityLevel, testing::AllOf(testing::Ge(1), testing::Le(7)));
    ASSERT_EQ(reachableFromFirstNode(map), map.wayNodes.size());

    std::map<std::pair<double, double>, int> wayAt;
    for (int id = 0; id < std::ssize(map.wayNodes); ++id) {
        const WayNode& node = map.wayNodes[id];
        ASSERT_TRUE(map.isInBorders(node.lat, node.lon));
        ASSERT_NE(map.ways.at(node.belongsTo).name, "");
        for (const WayConnection& connection : node.neighbours) {
            ASSERT_GT(connection.cost, 0u);
            // Exactly one connection must lead back: 0 would be a dead end for the return trip, 2
            // a duplicate.
            ASSERT_EQ(std::ranges::count(map.wayNodes[connection.to].neighbours, id, &WayConnection::to), 1);
        }
        wayAt[{node.lat, node.lon}] = node.belongsTo;
    }

    EXPECT_FALSE(map.places("spawnpoint").empty());
    for (const MapService::PlaceKind& kind : MapService::kPlaceKinds) {
        EXPECT_THAT(std::ssize(map.places(kind.group)),
                    testing::AllOf(testing::Ge(1), testing::Le(kind.most + 1)))
            << kind.group;
    }
    for (const auto& [group, places] : map.POIs) {
        for (const MapPoint& place : places) {
            EXPECT_NE(place.name, "") << group;
            // Looks up the exact coordinates, so being near a road is not enough: a place must
            // have the very position of a node, and name that node's way.
            const auto node = wayAt.find({place.lat, place.lon});
            ASSERT_NE(node, wayAt.end()) << place.name << " is on no road node";
            EXPECT_EQ(node->second, place.wayidx) << place.name;
        }
    }
}

}  // namespace Tovrane::Testing

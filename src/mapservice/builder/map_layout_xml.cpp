/*
 * Writes a finished layout as one XML text: the city's header, then the nodes, ways and places.
 * Each writer appends to the same string through its own copy of a back inserter, so the order of
 * the calls is the order in the file. The sections are tied together by number: a node's id is its
 * index in the network, and links and ways point to it, so the nodes must not be reordered or
 * skipped while writing.
 */
#include "mapservice/builder/map_layout.hpp"

#include <fmt/format.h>
#include <utf8proc.h>

#include <iterator>

// The game takes most attributes by position, so their order here is the format.

namespace Tovrane::MapService {
namespace {

using Out = std::back_insert_iterator<std::string>;

void writeNodes(Out out, const MapLayout& map) {
    const auto& nodes = map.network.nodes;
    fmt::format_to(
        out,
        "<waynodes count=\"{}\" south=\"{}\" west=\"{}\" east=\"{}\" north=\"{}\" road_level=\"1\" "
        "z_city_level=\"{}\">\n",
        nodes.size(), map.box.south, map.box.west, map.box.east, map.box.north, map.level);
    for (std::size_t id = 0; id < nodes.size(); ++id) {
        const auto& node = nodes[id];
        // As floats the coordinates print in the shortest form that reads back as the same float,
        // which takes fewer digits than a double usually needs.
        fmt::format_to(out, R"(<node id="{}" lat="{}" lon="{}" n="{}">)", id,
                       static_cast<float>(node.position.lat), static_cast<float>(node.position.lon),
                       node.links.size());
        for (const auto& link : node.links) {
            // The mark is left out altogether when the link is not wrongWay, rather than written
            // with an empty value.
            fmt::format_to(out, R"(<conn cost="{}"{} to="{}"/>)", link.cost,
                           link.wrongWay ? R"( mark="ow")" : "", link.to);
        }
        fmt::format_to(out, "</node>\n");
    }
    fmt::format_to(out, "</waynodes>\n");
}

void writeWays(Out out, const RoadNetwork& network) {
    fmt::format_to(out, "<ways count=\"{}\">\n", network.ways.size());
    for (const auto& way : network.ways) {
        fmt::format_to(out, R"(<way lanes="{}" name="{}" n="{}">)", way.lanes, xmlEscaped(way.name),
                       way.nodes.size());
        for (const int node : way.nodes) fmt::format_to(out, R"(<nd ref="{}"/>)", node);
        fmt::format_to(out, "</way>\n");
    }
    fmt::format_to(out, "</ways>\n");
}

void writePlaces(Out out, const MapLayout& map) {
    fmt::format_to(out, "<pois count=\"{}\">\n", map.groups.size());
    int id = 0;
    for (const PlaceGroup& group : map.groups) {
        fmt::format_to(out, "<group count=\"{}\" name=\"{}\">\n", group.places.size(), group.name);
        for (const auto& place : group.places) {
            const auto& node = map.network.nodes[place.node];
            // Ids start at 1 and run on across the groups: if the first group has two places, the
            // second begins at 3. The position written is that of the place's node, not the
            // place's own, so it lies exactly on the network.
            fmt::format_to(out, "<poi id=\"{}\" lat=\"{}\" lon=\"{}\" name=\"{}\" way=\"{}\"/>\n", ++id,
                           static_cast<float>(node.position.lat), static_cast<float>(node.position.lon),
                           xmlEscaped(place.name), node.way);
        }
        fmt::format_to(out, "</group>\n");
    }
    fmt::format_to(out, "</pois>\n");
}

}  // namespace

std::string xmlEscaped(std::string_view text) {
    constexpr utf8proc_int32_t kFirstNonCharacter = 0xFFFE;
    std::string escaped;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             std::ssize(text), &character);
        // A broken sequence gives a negative length. One byte is then consumed and replaced by a
        // space, so the loop always moves on and picks up again at the next byte.
        const std::string_view bytes = text.substr(0, std::max<utf8proc_ssize_t>(length, 1));
        text.remove_prefix(bytes.size());
        if (length < 0 || character < ' ' || character == kFirstNonCharacter ||
            character == kFirstNonCharacter + 1) {
            escaped += ' ';
        } else if (bytes.find_first_of("<>&\"") == 0) {
            // A reference by number serves all four characters alike; an ampersand is written as
            // character 38.
            escaped += fmt::format("&#{};", character);
        } else {
            escaped += bytes;
        }
    }
    return escaped;
}

std::string cityElement(const Settlement& city) {
    std::string xml = fmt::format("<city>\n<node id=\"{}\" version=\"{}\"/>\n<tag k=\"name\" v=\"{}\"/>\n",
                                  xmlEscaped(city.id), kMapVersion, xmlEscaped(city.name));
    // The tags are a sorted map, so they come out by key and the same city gives the same text
    // each time.
    for (const auto& [key, value] : city.tags) {
        xml += fmt::format("<tag k=\"{}\" v=\"{}\"/>\n", xmlEscaped(key), xmlEscaped(value));
    }
    return xml + "</city>\n";
}

std::string MapLayout::toXml() const {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osm>\n" + cityElement(city);
    writeNodes(std::back_inserter(xml), *this);
    writeWays(std::back_inserter(xml), network);
    writePlaces(std::back_inserter(xml), *this);
    return xml + "</osm>\n";
}

}  // namespace Tovrane::MapService

/*
 * Feeds outside input to three readers around the city map: a map file, an answer of the map
 * server and a request to the map service. Each feed is built once, so its folder and members last
 * from input to input, while the parsed result is made anew. A broken rule goes through require(),
 * which ends the program. The table at the end ties each feed to the name that makeFeed() looks
 * up.
 */
#include <string>

#include "citymap/client/server_answers.hpp"
#include "citymap/map/city_map.hpp"
#include "citymap/map/map_reader.hpp"
#include "citymap/map/road_graph.hpp"
#include "engine/files.hpp"
#include "engine/path_search.hpp"
#include "fuzz/feeds/feeds.hpp"
#include "fuzz/feeds/world.hpp"
#include "mapservice/service/request_handler.hpp"

namespace Tovrane::Fuzz {
namespace {

using Testing::GameTest;

// Checks the indexes of a read map against the lists they point into. In a map of 3 nodes, 0 to 2
// pass, while -1 and 3 fail. A road index may also be kNoWay, for a node or place without a road;
// a node index has no such exception.
void requireInRange(const CityMap& map) {
    const auto isNode = [&](int node) {
        return node >= 0 && static_cast<std::size_t>(node) < map.wayNodes.size();
    };
    const auto isWay = [&](int way) {
        return way == MapPoint::kNoWay || (way >= 0 && static_cast<std::size_t>(way) < map.ways.size());
    };
    for (const WayNode& node : map.wayNodes) {
        require(isWay(node.belongsTo), "a road node belongs to a road of the map");
        for (const WayConnection& link : node.neighbours) require(isNode(link.to), "a link leads to a node");
    }
    for (const Way& way : map.ways) {
        for (const int node : way.nodes) require(isNode(node), "a road's nodes are in the map");
    }
    for (const auto& [group, places] : map.POIs) {
        for (const MapPoint& place : places) require(isWay(place.wayidx), "a place's road is in the map");
    }
}

/// A map file, downloaded or stored, as the game scene reads it and then finds its way on it.
class MapFeed : public World<GameTest> {
public:
    void feed(std::string_view input) override {
        const auto file = home.path() / "map.xml";
        Files::write(file, std::string(input));
        CityMap map;
        readCityMap(file, map, [](const std::string&) {});
        // Comes before the graph is built, so a wrong index is reported by the rule it breaks and
        // not as a crash further on. The results of the look-ups below are dropped: it only counts
        // that they return.
        requireInRange(map);

        const RoadGraph roads(map);
        for (const WayNode& node : map.wayNodes) map.getThickestRoad(node);
        const Vec2 centre = map.toWorld((map.ymin + map.ymax) / 2, (map.xmin + map.xmax) / 2);
        map.getWayNameFor((map.ymin + map.ymax) / 2, (map.xmin + map.xmax) / 2);
        roads.nearestPosition(centre);
        // An empty map has no node 0, and size() - 1 would wrap round to a huge number. With one
        // node the search runs from 0 to 0.
        if (!map.wayNodes.empty())
            search_.find(roads, 0, static_cast<Engine::NodeId>(map.wayNodes.size() - 1));
    }

private:
    // Kept between inputs, so a search also has to cope with what the one before, on another map,
    // left in it.
    Engine::PathSearch search_;
};

/// What the map server answers to a search, to a position and to a request for a city's description.
class ServerAnswerFeed : public World<GameTest> {
public:
    ServerAnswerFeed() { createServices(); }

    void feed(std::string_view input) override {
        // Text that is no search answer skips only this check; the same input still goes to
        // getCityInfo().
        if (const auto answer = SearchAnswer::read(input)) {
            require(answer->cities.size() <= SearchAnswer::kMostCities, "a search answers a bounded list");
        }
        getCityInfo(input, "popup.message.determinedCity");
    }
};

/// A request to the map service, as it comes over the wire. It answers every one, and never throws.
class ServiceFeed : public World<GameTest> {
public:
    ServiceFeed()
        : settings_{.storage = home.path() / "storage",
                    .archives = home.path() / "archives",
                    .extracts = home.path() / "extracts",
                    .pictureSize = kPictureSize,
                    .practiceBlocks = MapService::PracticeTown::kTiny},
          handler_(settings_) {
        Files::write(settings_.archives / "calls", "voices");
        Files::write(settings_.archives / "DLC/pack", "more");
        // Lies beside the served folders, so a request that climbed out of one of them, as with
        // ../secret, would find it. feed() compares the body with this text.
        Files::write(home.path() / "secret", "secret");
    }

    void feed(std::string_view input) override {
        const MapService::Response response = handler_.answer(input);
        require(response.body != "secret", "nothing outside the service's folders is served");
    }

private:
    static constexpr int kPictureSize = 64;

    // Must stay above handler_: members are built in the order of their declaration, and the
    // handler is built from the settings.
    MapService::ServiceSettings settings_;
    MapService::RequestHandler handler_;
};

}  // namespace

const std::array<FeedKind, 3> kCityFeeds{
    {{"map", makeOf<MapFeed>}, {"server", makeOf<ServerAnswerFeed>}, {"mapservice", makeOf<ServiceFeed>}}};

}  // namespace Tovrane::Fuzz

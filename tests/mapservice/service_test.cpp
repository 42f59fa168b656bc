/*
 * Puts requests to the map service and reads many of the answers with the game's own parsers, so
 * both sides must agree on the format. Some tests call the handler directly, one goes through a
 * real HTTP server, and one lets the game's downloader fetch a city. The folders in `settings` are
 * the common state: tests put extracts and archives there, and built maps are served from storage.
 * `WithOverpass` adds a local server that plays the Overpass API and records what it was asked.
 */
#include "citymap/client/map_downloader.hpp"
#include "citymap/client/server_answers.hpp"
#include "citymap/map_files.hpp"
#include "core/services/preferences.hpp"
#include "mapservice/osm_document.hpp"
#include "mapservice/service/built_in_web.hpp"
#include "mapservice/service/http_server.hpp"
#include "support/game_test.hpp"
#include "support/loopback_server.hpp"

namespace Tovrane::Testing {
namespace {

using namespace testing;
using MapService::RequestHandler;
using MapService::Response;

const std::string kKapolei = Preferences::kDefaultCityId;

class Service : public GameTest {
protected:
    // Makes a new handler for each request, so nothing can be remembered in the handler object
    // between two calls.
    Response get(const std::string& target) { return RequestHandler(settings).answer(target); }
    Response ask(const std::string& command) { return get("/MapServer1.1mob/" + command); }
    // The query goes in as it is, so callers encode it themselves and may append parameters, as in
    // `testowo&lang=pl`.
    SearchAnswer search(const std::string& query) {
        return SearchAnswer::read(ask("translator?cityname=" + query).body).value();
    }
    std::string cityNamedBy(const std::string& command) {
        return getCityInfo(ask(command).body, "").value().name;
    }

    void addExtract(const std::string& name) {
        OsmDocument town = OsmDocument::grid(4);
        town.setBounds({-1, -1}, {5, 5});
        Files::write(settings.extracts / name, town.xml());
    }

    MapService::ServiceSettings settings{.storage = home.path() / "storage",
                                         .archives = home.path() / "archives",
                                         .extracts = home.path() / "extracts",
                                         .pictureSize = 64,
                                         .practiceBlocks = MapService::PracticeTown::kTiny};
};

TEST_F(Service, AFirstStartWithoutANetworkGetsItsCity) {
    options.ports.web = std::make_shared<MapService::BuiltInWeb>(settings);
    relaunch();
    createServices();
    Engine::scene().create<MapDownloader>();

    // Returns before the download is over; the loop below steps the game until it is.
    MapDownloader::instance->downloadCity(kKapolei, "Kapolei");
    while (MapDownloader::instance->isRunning) step(1, 0);

    EXPECT_TRUE(MapDownloader::isAllCityFilesStored(kKapolei));
    expectPlayable(loadMap(mapFilePath(kKapolei)));
}

TEST_F(Service, AnExtractTakesThePlaceOfThePracticeMap) {
    const std::string stored = fmt::format("/dospelinmaps/1.1mob/{0}/{0}", kKapolei);
    // Stored files appear once the map has been asked for; until then their address gives 404.
    EXPECT_EQ(get(stored + ".xml").status, 404);
    const std::string practice = ask("map?cityID=" + kKapolei).body;
    EXPECT_EQ(get(stored + ".xml").body, practice);
    EXPECT_THAT(practice, HasSubstr("Old Post Road"));
    EXPECT_THAT(get(stored + "BCGsmall.png").body, StartsWith("\x89PNG"));

    addExtract("kapolei.osm");
    // The new extract makes the stored practice map count as absent, until the next request builds
    // from the extract.
    EXPECT_EQ(get(stored + ".xml").status, 404);
    EXPECT_THAT(ask("map?cityID=" + kKapolei).body, HasSubstr("Avenue 3"));
    EXPECT_EQ(get(stored + ".xml").status, 200);
}

TEST_F(Service, OnlyACampaignCityHasAStandIn) {
    Files::write(settings.extracts / "boston.osm", "damaged");
    Files::write(settings.extracts / "lima.osm", "damaged");
    // Three outcomes: a campaign city with a damaged extract falls back on its practice map,
    // `lima` has nothing to fall back on, and the last id is unknown altogether.
    EXPECT_EQ(ask("map?cityID=158809705").status, 200);
    EXPECT_EQ(ask("map?cityID=lima").status, 500);
    EXPECT_EQ(ask("map?cityID=107775").status, 404);
}

TEST_F(Service, FindsCitiesByNameAndPosition) {
    addExtract("são_paulo-latest.osm");
    EXPECT_THAT(search("sao%20paulo").cities, ElementsAre(Field(&CityHeaderData::id, "sao-paulo")));
    EXPECT_THAT(search("new+york").cities, ElementsAre(Field(&CityHeaderData::id, "61785451")));
    EXPECT_EQ(search("chicgo").kind, SearchAnswer::Kind::Suggestions);
    EXPECT_THAT(search("chicgo").cities, ElementsAre(Field(&CityHeaderData::name, "Chicago")));
    EXPECT_EQ(search("atlantis").kind, SearchAnswer::Kind::NothingFound);

    // Spot {2, 2}, the middle of the extract's grid.
    EXPECT_EQ(cityNamedBy("locate?lat=60.002&lon=10.004"), "São Paulo");
    EXPECT_EQ(cityNamedBy("locate?lat=42.35&lon=-71.06"), "Boston");
    EXPECT_EQ(cityNamedBy("locate?lat=0&lon=0"), "");
    // Text that is no number is refused, not read as 0.
    EXPECT_EQ(ask("locate?lat=north").status, 400);
    EXPECT_EQ(cityNamedBy("ip2"), "");
    EXPECT_EQ(cityNamedBy("cotd"), "São Paulo");
    EXPECT_EQ(cityNamedBy("randcity"), "São Paulo");
}

TEST_F(Service, ServesTheArchivesOverHttpAndNothingOutsideItsFolders) {
    Files::write(settings.archives / "calls", "voices");
    Files::write(settings.archives / "DLC/pack", "more");
    // These files do exist beside the served folders, so a 404 below means a refusal and not a
    // missing file.
    Files::write(home.path() / "secret", "secret");
    Files::write(home.path() / "secret.png", "secret");
    RequestHandler handler(settings);
    // Port 0 lets the system choose a free one; `origin` tells which.
    const MapService::HttpServer server(handler, "127.0.0.1", 0);
    httplib::Client client(server.origin());
    // Otherwise the client would encode the `%` of `..%2F` again and the server would see another
    // path.
    client.set_url_encode(false);

    EXPECT_EQ(client.Get("/dospelinmobile/bundles/android/calls")->body, "voices");
    EXPECT_EQ(client.Get("/dospelinmobile/dlc/android/pack")->body, "more");
    EXPECT_EQ(client.Head("/dospelinmobile/dlc/android/pack")->status, 200);
    ASSERT_EQ(client.Get("/MapServer1.1mob/map?cityID=" + kKapolei)->status, 200);
    for (const std::string& target : std::vector<std::string>{
             "/", "/dospelinmobile/bundles/android/../secret", "/dospelinmobile/bundles/android/..%2Fsecret",
             "/dospelinmobile/bundles/android/" + Engine::percentEncoded((home.path() / "secret").string()),
             "/dospelinmobile/bundles/android/DLC", "/dospelinmaps/1.1mob/..%2F../secret.png",
             "/dospelinmaps/1.1mob/" + kKapolei + "/source",
             "/MapServer1.1mob/map?cityID=..%2F..%2Fsecret"}) {
        EXPECT_EQ(client.Get(target)->status, 404) << target;
    }
}

/// Answers in the documented format of the Overpass API: a form's "data" field in, OSM XML out.
class WithOverpass : public Service {
protected:
    WithOverpass() {
        settings.overpass = overpass.origin + "/api/interpreter";
        places.node({2, 2}, "place=town|name=Testowo|population=900");
        // The id of the place's node doubles as the city's id in later requests.
        cityId = std::to_string(places.node({2, 3}, "place=city|name=Testowo|is_in:country=Poland"));
    }

    void answer(const httplib::Request& request, httplib::Response& response) {
        queries.push_back(request.get_param_value("data"));
        userAgent = request.get_header_value("User-Agent");
        // A query with a bounding box wants the streets, the others want places. `cannedBody`
        // overrides both.
        const bool wantsGeography = queries.back().find("[bbox:") != std::string::npos;
        response.status = status;
        response.set_content(cannedBody.value_or(wantsGeography ? OsmDocument::grid(4).xml() : places.xml()),
                             "application/osm3s+xml");
    }

    OsmDocument places;
    std::string cityId;
    int status = 200;
    std::optional<std::string> cannedBody;
    std::vector<std::string> queries;
    std::string userAgent;
    // Declared last, so that the fields its callback uses exist before the server starts and
    // outlive it.
    LoopbackServer overpass{[this](const auto& request, auto& response) { answer(request, response); }};
};

TEST_F(WithOverpass, FindsAndBuildsACityAndAsksNothingTwice) {
    EXPECT_THAT(
        search("testowo&lang=pl&towns=yes").cities,
        ElementsAre(AllOf(Field(&CityHeaderData::id, cityId), Field(&CityHeaderData::Country, "Poland")),
                    Field(&CityHeaderData::population, 900)));
    Files::write(home.path() / "map.xml", ask("map?cityID=" + cityId).body);
    expectPlayable(loadMap(home.path() / "map.xml"));

    // The search asks by the Polish name because of `lang=pl`, and for towns because of
    // `towns=yes`. Building then takes two queries: one for the node, one for the area around it.
    EXPECT_THAT(queries, ElementsAre(AllOf(HasSubstr(R"(["name:pl"~"^testowo$",i])"), HasSubstr("town")),
                                     HasSubstr("node(" + cityId + ");"), HasSubstr("coastline")));
    EXPECT_THAT(queries, Each(AllOf(StartsWith("[out:xml][timeout:"), EndsWith(";out;"))));
    EXPECT_THAT(userAgent, StartsWith("Dospelin/"));

    search("testowo&lang=pl&towns=yes");
    ask("map?cityID=" + cityId);
    addExtract("lima.osm");
    search("lima");
    // Still three: the repeats come from what was kept, and `lima` is found among the extracts.
    EXPECT_EQ(queries.size(), 3u);
}

TEST_F(WithOverpass, IsToldNeitherAnExactPositionNorAnythingThatAltersTheQuery) {
    EXPECT_EQ(cityNamedBy("locate?lat=60.01234&lon=10.04321"), "Testowo");
    // The position is passed on rounded to one decimal: 60.01234 becomes 60.0.
    EXPECT_THAT(queries.back(), HasSubstr(",60.0,10.0)"));
    search(Engine::percentEncoded(R"(x"];out;\)") + "&lang=%22%5D");
    // Each special character turns into a dot, which matches any character in the pattern: the
    // quote, bracket and semicolon give three, the final semicolon and backslash two. The unusable
    // language is left out.
    EXPECT_THAT(queries.back(), AllOf(HasSubstr(R"("^x...out..$")"), Not(HasSubstr(R"(name:")"))));
}

TEST_F(WithOverpass, AFailureIsNotCachedAndLeavesTheCampaignItsPracticeMaps) {
    const std::string good = places.xml();
    // A refusal with a good body, a page that is not OSM, a document cut in half, and a
    // well-formed one whose remark reports an error despite status 200. None may pass for "nothing
    // found".
    const std::vector<std::pair<int, std::string>> failures{
        {429, good},
        {200, "<html>Busy</html>"},
        {200, good.substr(0, good.size() / 2)},
        {200, R"(<osm version="0.6"><remark> runtime error: Query timed out </remark></osm>)"}};
    for (const auto& failure : failures) {
        std::tie(status, cannedBody) = failure;
        SCOPED_TRACE(*cannedBody);
        EXPECT_EQ(search("testowo").kind, SearchAnswer::Kind::NoConnection);
        EXPECT_EQ(ask("map?cityID=" + cityId).status, 500);
        EXPECT_EQ(search("kapolei").kind, SearchAnswer::Kind::Cities);
        EXPECT_EQ(ask("map?cityID=" + kKapolei).status, 200);
    }
    // The last case already left the status at 200. The same search now succeeds, so its earlier
    // failures were not kept.
    cannedBody.reset();
    EXPECT_EQ(search("testowo").kind, SearchAnswer::Kind::Cities);
}

}  // namespace
}  // namespace Tovrane::Testing

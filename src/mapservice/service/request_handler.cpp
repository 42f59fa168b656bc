/*
 * Maps a request target to a response. `answer` splits the target into decoded path segments and
 * query fields, `route` picks a branch by the number of segments and the first names, and the
 * command methods ask the city library and wrap what it finds in XML. A lookup that finds no city
 * is still a 200 document with an `error` element, while unknown paths and missing files give 404.
 * An exception from routing is logged and becomes a plain 500.
 */
#include "mapservice/service/request_handler.hpp"

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/text.hpp"
#include "engine/web.hpp"

#include <cmath>
#include <random>

namespace Tovrane::MapService {
namespace {

constexpr const char* kXml = "application/xml";
constexpr const char* kText = "text/plain; charset=utf-8";

// What the `error` element of a search answer says.
constexpr int kNothingFound = 0;
constexpr int kSuggestionsFollow = 1;
// Sent only when there are neither cities nor suggestions and the library marks its result as
// incomplete.
constexpr int kNoConnection = 255;

Response notFound() {
    return {Response::kNotFound, kText, "Not found\n"};
}

Response fileOrNotFound(std::optional<std::string> bytes, const char* contentType) {
    return bytes ? Response{Response::kOk, contentType, std::move(*bytes)} : notFound();
}

Response document(std::string_view content) {
    return {Response::kOk, kXml,
            fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osm>\n{}</osm>\n", content)};
}

std::string errorElement(int code) {
    return fmt::format("<error>{}</error>\n", code);
}

Response cityInfo(const std::optional<Settlement>& city) {
    return document(city ? cityElement(*city) : errorElement(kNothingFound));
}

Response archive(const std::filesystem::path& folder, const std::string& name) {
    // The name was percent-decoded after the path was split, so it can hold a slash from `%2F`; it
    // must pass the check before it is joined to the folder.
    if (!Files::isSafeName(name) || !Files::exists(folder / name)) return notFound();
    return {Response::kOk, "application/octet-stream", Files::read(folder / name)};
}

std::size_t daysSinceEpoch() {
    return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()).time_since_epoch().count();
}

}  // namespace

Response RequestHandler::answer(std::string_view target) {
    // Without a `?` this is the target's length, so the path is the whole target and the query
    // part below is empty.
    const std::size_t mark = std::min(target.find('?'), target.size());
    std::vector<std::string> path;
    for (const std::string& segment : Text::split(target.substr(0, mark), '/')) {
        // Decoding comes after splitting, so an encoded slash does not start a new segment. Empty
        // segments are dropped: `//MapServer//map/` counts as two.
        if (!segment.empty()) path.push_back(Engine::percentDecoded(segment));
    }
    Query query;
    for (const std::string& field : Text::split(target.substr(std::min(mark + 1, target.size())), '&')) {
        if (const std::size_t equals = field.find('='); equals != std::string::npos) {
            // Plus signs turn into spaces before decoding, so `a+b%2Bc` gives `a b+c`. A repeated
            // field keeps its last value, and one without `=` is skipped.
            query[field.substr(0, equals)] =
                Engine::percentDecoded(Text::replaceAll(field.substr(equals + 1), "+", " "));
        }
    }
    try {
        return route(path, std::move(query));
    } catch (const std::exception& error) {
        // The reason may name folders of this machine, so it stays in its log.
        Log::warning("Map service: {}", error.what());
        return {Response::kFailed, kText, "The request failed; the service's log says why\n"};
    }
}

Response RequestHandler::route(const std::vector<std::string>& path, Query query) {
    if (path.size() == 2 && path[0].starts_with("MapServer")) return serveCommand(path[1], query);
    // The branches below index up to `path[3]`, so they rely on this check.
    if (path.size() != 4) return notFound();
    if (path[0] == "dospelinmaps" && path[1] == kMapVersion) {
        return fileOrNotFound(cities_.storedFile(path[2], path[3]),
                              path[3].ends_with(".png") ? "image/png" : kXml);
    }
    if (path[0] == "dospelinmobile" && path[2] == "android") {
        if (path[1] == "bundles") return archive(archives_, path[3]);
        if (path[1] == "dlc") return archive(archives_ / "DLC", path[3]);
    }
    return notFound();
}

Response RequestHandler::serveCommand(const std::string& command, Query& query) {
    if (command == "translator") return search(query);
    // `[]` adds an empty value for a field that was not sent, which is why the query is passed as
    // non-const.
    if (command == "map") return fileOrNotFound(cities_.mapOf(query["cityID"]), kXml);
    if (command == "locate") return locate(query);
    if (command == "ip2") {
        // Knowing would take telling someone the player's address.
        return cityInfo(std::nullopt);
    }
    if (command == "cotd" || command == "randcity") {
        const std::vector<Settlement> cities = cities_.citiesOnOffer();
        // The day count gives the same city all day and moves on at midnight UTC: with 7 cities,
        // day 20000 picks index 1 and the next day index 2. The remainder needs a non-empty list.
        return cityInfo(
            cities[(command == "cotd" ? daysSinceEpoch() : std::random_device{}()) % cities.size()]);
    }
    return notFound();
}

Response RequestHandler::search(Query& query) {
    const auto result = cities_.search(query["cityname"], query["lang"], query["towns"] == "yes");
    std::string content;
    // Found cities win over suggestions, and suggestions over the report of a lost connection, so
    // an incomplete search that has suggestions shows only those.
    if (!result.cities.empty()) {
        for (const Settlement& city : result.cities) content += cityElement(city);
    } else if (!result.suggestions.empty()) {
        content = errorElement(kSuggestionsFollow);
        for (const std::string& name : result.suggestions) {
            content += fmt::format("<sug name=\"{}\"/>\n", xmlEscaped(name));
        }
    } else {
        content = errorElement(result.isIncomplete ? kNoConnection : kNothingFound);
    }
    return document(content);
}

Response RequestHandler::locate(Query& query) {
    const auto lat = Text::parseDouble(query["lat"]);
    const auto lon = Text::parseDouble(query["lon"]);
    // The parse results are tested first because the range tests dereference them. The limits
    // themselves pass, such as a latitude of 90.
    if (!lat || !lon || std::abs(*lat) > 90 || std::abs(*lon) > 180) {
        return {Response::kBadRequest, kText, "lat and lon are degrees, with a decimal point\n"};
    }
    return cityInfo(cities_.cityAt({*lat, *lon}));
}

}  // namespace Tovrane::MapService

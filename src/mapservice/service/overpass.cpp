/*
 * Builds Overpass queries for city lookups and map data, and turns the XML answers into
 * settlements or a city source. Every request goes through `ask`, which hands back a cached file
 * that is young enough or else calls `fetch` and parses the reply before keeping it. A failed
 * fetch travels up as an exception, so it is not mistaken for a place that does not exist.
 */
#include "mapservice/service/overpass.hpp"

#include "engine/files.hpp"
#include "engine/web.hpp"
#include "mapservice/osm/osm_reader.hpp"
#include "mapservice/osm/osm_tags.hpp"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>

namespace Tovrane::MapService {
namespace {

namespace fs = std::filesystem;

// Seconds.
constexpr int kConnectionTime = 4;
// This and the next limit are used twice: as the server's own time limit inside the query and,
// slightly lengthened, as the client's read timeout.
constexpr int kLookupTime = 25;
constexpr int kGeographyTime = 150;

constexpr int kNearby = 25'000;  // metres
constexpr auto kCacheLife = std::chrono::days(30);
constexpr const char* kUserAgent =
    "Dospelin/" DOSPELIN_VERSION " (a game; builds a map of the city that a player asks for)";

/// A pattern for exactly this name. What could mean something to the query or the pattern matches any
/// character.
std::string patternFor(std::string_view name) {
    std::string pattern(name);
    // A quote or backslash would otherwise break the quoted pattern, so `L'Aquila` goes out as
    // `^L.Aquila$`. Bytes from 0x80 up are left alone, which keeps UTF-8 letters whole.
    std::ranges::replace_if(
        pattern, [](unsigned char c) { return c < 0x80 && std::isalnum(c) == 0 && c != ' ' && c != '-'; },
        '.');
    return "^" + pattern + "$";
}

bool isFresh(const fs::path& file) {
    std::error_code error;
    const auto written = fs::last_write_time(file, error);
    // A missing file sets `error` and so counts as stale, which makes `ask` fetch it.
    return !error && fs::file_time_type::clock::now() - written < kCacheLife;
}

}  // namespace

Overpass::Overpass(std::string address, fs::path cache, std::stop_token stop)
    : address_(std::move(address)), cache_(std::move(cache)), stop_(std::move(stop)) {}

std::vector<Settlement> Overpass::named(std::string_view name, std::string_view language, bool townsToo) {
    std::vector<std::string> keys{"name", "name:en"};
    // The language becomes part of a quoted tag key, so one that fails the check is left out and
    // the other two keys still apply.
    if (Files::isSafeId(language)) keys.push_back(fmt::format("name:{}", language));
    std::string statements = townsToo ? R"((node["place"="city"];node["place"="town"];)->.all;()"
                                      : R"(node["place"="city"]->.all;()";
    // Each key filters the set `all` inside one union, so a node that matches both `name` and
    // `name:en` comes back once.
    for (const std::string& key : keys) {
        statements += fmt::format(R"(node.all["{}"~"{}",i];)", key, patternFor(name));
    }
    return settlements(statements + ");");
}

std::optional<Settlement> Overpass::withId(std::string_view nodeId) {
    if (nodeId.empty() || nodeId.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const std::vector<Settlement> found = settlements(fmt::format("node({});", nodeId));
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::optional<Settlement> Overpass::near(LatLon position) {
    const std::vector<Settlement> found = settlements(fmt::format(
        R"(node["place"~"^(city|town)$"](around:{},{:.1f},{:.1f});)", kNearby, position.lat, position.lon));
    if (found.empty()) return std::nullopt;
    // The query carries a rounded position, 52.5 for 52.5163, so the nearest is chosen here with
    // the exact one. `min` needs a non-empty range, hence the check before it.
    return std::ranges::min(found, {},
                            [&](const Settlement& city) { return distance(city.position, position); });
}

CitySource Overpass::geographyOf(const GeoBox& box) {
    const std::string bounds =
        fmt::format("[bbox:{:.6f},{:.6f},{:.6f},{:.6f}]", box.south, box.west, box.north, box.east);
    // `>` adds what the selected ways and relations refer to; without it the ways would come
    // without the positions of their nodes.
    return readExtract(ask(fmt::format("({});(._;>;);", overpassSelection()), kGeographyTime, bounds), box);
}

std::vector<Settlement> Overpass::settlements(std::string_view statements) {
    return readSettlements(Files::read(ask(statements, kLookupTime)));
}

fs::path Overpass::ask(std::string_view statements, int seconds, std::string_view settings) {
    const std::string query = fmt::format("[out:xml][timeout:{}]{};{}out;", seconds, settings, statements);
    // The whole query is hashed, so another box, language or time limit leads to another file.
    fs::path file = cache_ / fmt::format("{:016x}.osm", std::hash<std::string>{}(query));
    if (!isFresh(file)) {
        const std::string answer = fetch(query, seconds);
        // Throws for anything but a whole document, so that only those are kept.
        readSettlements(answer);
        // Only the write is locked, so a slow fetch does not hold up other queries.
        const std::scoped_lock lock(writing_);
        Files::write(file, answer);
    }
    return file;
}

std::string Overpass::fetch(const std::string& query, int seconds) const {
    const std::string origin = Engine::originOf(address_);
    if (!origin.starts_with("http://") && !origin.starts_with("https://")) {
        throw BuildError(fmt::format("\"{}\" is not the address of an Overpass service", address_));
    }
    httplib::Client client(origin);
    client.set_connection_timeout(kConnectionTime);
    // A geography query gets 154 seconds here against 150 on the server, which leaves the server
    // time to report its own timeout.
    client.set_read_timeout(seconds + kConnectionTime);
    const std::stop_callback breakOff(stop_, [&] { client.stop(); });
    // If the stop came earlier, the callback has already run with no request to break off, so the
    // flag is checked as well.
    if (stop_.stop_requested()) throw BuildError("the service is stopping");
    // What follows the origin is the path, such as `/api/interpreter`; a bare origin posts to `/`.
    httplib::Result result =
        client.Post(origin == address_ ? "/" : address_.substr(origin.size()), {{"User-Agent", kUserAgent}},
                    "data=" + Engine::percentEncoded(query), "application/x-www-form-urlencoded");
    if (!result) {
        throw BuildError(fmt::format("Overpass cannot be reached ({})", httplib::to_string(result.error())));
    }
    if (result->status != 200) {
        throw BuildError(fmt::format("Overpass answered with status {}", result->status));
    }
    // A query that runs out of time or memory still has status 200, with part of the data and a remark.
    if (result->body.find("<remark>") != std::string::npos) throw BuildError("Overpass broke off the query");
    return std::move(result->body);
}

}  // namespace Tovrane::MapService

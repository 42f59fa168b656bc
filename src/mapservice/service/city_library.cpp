/*
 * Finds cities by name, position or id and supplies their map files, building a map if no current
 * one is stored. Local extracts come first, then Overpass, then the campaign cities, for which a
 * practice map can stand in. A stamp beside each stored map names its source, and isCurrent()
 * compares that with the sources of the moment. mapOf() keeps its lock while it checks, builds and
 * writes, so a second request for the same id waits and then finds the stored map.
 */
#include "mapservice/service/city_library.hpp"

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "mapservice/campaign_cities.hpp"
#include "mapservice/extract_city.hpp"
#include "mapservice/osm/osm_reader.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

namespace Tovrane::MapService {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSourceFile = "source";
constexpr std::string_view kFromOverpass = "overpass";
constexpr std::string_view kFromPractice = "practice";

/// How long a practice map stands in before Overpass is tried again.
constexpr auto kStandInLife = std::chrono::hours(1);

// Metres.
constexpr double kCitySide = 12'000;
constexpr double kTownSide = 7'000;
/// Some data beyond the box, for the picture of the surroundings.
constexpr double kFetchedSpan = 1.15;

constexpr std::size_t kMostTypos = 2;
constexpr std::size_t kShortestFragment = 3;

// Goes by name, size and time of writing, so a large extract need not be read to notice that it
// was replaced.
std::string fingerprintOf(const fs::path& extract) {
    return fmt::format("{} {} {}", extract.filename().string(), fs::file_size(extract),
                       fs::last_write_time(extract).time_since_epoch().count());
}

// Levenshtein distance with a single row: row[i] is the distance from the letters of `a` so far to
// the first i of `b`. "bostn" and "boston" are 1 apart.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const std::size_t replaced = diagonal + (letter == b[i - 1] ? 0 : 1);
            // The old row[i] is the diagonal neighbour of the next column, so it has to be saved
            // while it is overwritten.
            diagonal = std::exchange(row[i], std::min({replaced, row[i] + 1, row[i - 1] + 1}));
        }
    }
    return row.back();
}

bool resembles(std::string_view typed, std::string_view name) {
    return (typed.size() >= kShortestFragment && name.find(typed) != std::string_view::npos) ||
           editDistance(typed, name) <= kMostTypos;
}

std::vector<Settlement> campaignSettlements() {
    std::vector<Settlement> cities;
    for (const CampaignCity& city : campaignCities()) cities.push_back(city.plan().city);
    return cities;
}

}  // namespace

// `overpass_` is made from `settings_` and a token of `stop_`, so both must be declared before it.
CityLibrary::CityLibrary(ServiceSettings settings)
    : settings_(std::move(settings)),
      overpass_(settings_.overpass, settings_.storage / "overpass", stop_.get_token()) {}

std::vector<CityLibrary::Extract> CityLibrary::extracts() const {
    std::vector<Extract> found;
    for (fs::path& file : Files::list(settings_.extracts)) {
        if (file.extension() == ".pbf" || file.extension() == ".osm") {
            found.push_back({cityNamedBy(file), std::move(file)});
        }
    }
    return found;
}

std::optional<CityLibrary::Extract> CityLibrary::extractOf(std::string_view id) const {
    for (Extract& extract : extracts()) {
        if (extract.city.id == id) return std::move(extract);
    }
    return std::nullopt;
}

std::vector<Settlement> CityLibrary::citiesOnOffer() const {
    std::vector<Settlement> cities;
    for (Extract& extract : extracts()) cities.push_back(std::move(extract.city));
    return cities.empty() ? campaignSettlements() : cities;
}

CityLibrary::SearchResult CityLibrary::search(std::string_view name, std::string_view language,
                                              bool townsToo) {
    const std::string slug = slugOf(name);
    SearchResult result;
    const auto consider = [&](const Settlement& city) {
        // The first exact match is the result. A later city of the same name fails this test and
        // becomes a suggestion.
        if (result.cities.empty() && slugOf(city.name) == slug) {
            result.cities.push_back(city);
        } else if (resembles(slug, slugOf(city.name)) &&
                   std::ranges::count(result.suggestions, city.name) == 0) {
            result.suggestions.push_back(city.name);
        }
    };
    for (const Extract& extract : extracts()) consider(extract.city);
    // Asked only if no extract matches exactly. A failure is marked in the result, and the
    // suggestions found so far are kept.
    if (result.cities.empty() && overpass_.isEnabled() && !slug.empty()) {
        try {
            result.cities = overpass_.named(name, language, townsToo);
        } catch (const BuildError& error) {
            Log::warning("Map service: {}", error.what());
            result.isIncomplete = true;
        }
    }
    // Comes last, so that a campaign city is the result only if neither source before it had one;
    // otherwise it can still be a suggestion.
    std::ranges::for_each(campaignSettlements(), consider);
    return result;
}

std::optional<Settlement> CityLibrary::cityAt(LatLon position) {
    for (Extract& extract : extracts()) {
        if (const auto extent = readExtent(extract.file); extent && extent->contains(position)) {
            return std::move(extract.city);
        }
    }
    if (overpass_.isEnabled()) {
        try {
            // An answer from Overpass is final. The campaign cities below are tried if it is
            // disabled or fails.
            return overpass_.near(position);
        } catch (const BuildError& error) {
            Log::warning("Map service: {}", error.what());
        }
    }
    for (const CampaignCity& city : campaignCities()) {
        if (city.box().contains(position)) return city.plan().city;
    }
    return std::nullopt;
}

fs::path CityLibrary::folderOf(std::string_view id) const {
    // The version is part of the path, so maps stored under a different one are not found and get
    // built again.
    return settings_.storage / kMapVersion / id;
}

bool CityLibrary::isCurrent(std::string_view id) const {
    const fs::path stamp = folderOf(id) / kSourceFile;
    if (!Files::exists(stamp)) return false;
    const std::string source = Files::read(stamp);
    // Where there is an extract, the map must come from just that file. One from Overpass is
    // therefore replaced as soon as an extract for the city turns up.
    if (const auto extract = extractOf(id)) return source == fingerprintOf(extract->file);
    // Without an extract, only practice maps expire: an hour after the stamp was written, and only
    // while Overpass is enabled to provide something better.
    return source != kFromPractice || !overpass_.isEnabled() ||
           fs::file_time_type::clock::now() - fs::last_write_time(stamp) < kStandInLife;
}

std::optional<std::string> CityLibrary::storedFile(const std::string& id, std::string_view fileName) {
    // Checked before either becomes part of a path. A name that does not start with the id counts
    // as not found.
    if (!Files::isSafeId(id) || !Files::isSafeName(fileName) || !fileName.starts_with(id)) {
        return std::nullopt;
    }
    const fs::path file = folderOf(id) / fileName;
    // Pictures are served whatever their age. An outdated map counts as missing, which makes
    // mapOf() build it again.
    const bool isServed = file.extension() == ".png" || (file.extension() == ".xml" && isCurrent(id));
    return isServed && Files::exists(file) ? std::optional(Files::read(file)) : std::nullopt;
}

std::optional<std::string> CityLibrary::mapOf(const std::string& id) {
    if (!Files::isSafeId(id)) return std::nullopt;
    // An id always maps to the same lock of a fixed set. Two ids can share one, and then wait for
    // each other.
    const std::scoped_lock lock(building_.at(std::hash<std::string>{}(id) % building_.size()));
    if (auto stored = storedFile(id, id + ".xml")) return stored;
    std::optional<Built> built = build(id);
    if (!built) return std::nullopt;
    built->files.writeTo(folderOf(id));
    // Written after the files, because isCurrent() goes by the stamp: a first build that is cut
    // short leaves none and is repeated.
    Files::write(folderOf(id) / kSourceFile, built->source);
    // Relies on the map being the last of the files.
    return std::move(built->files.files.back().bytes);
}

std::optional<CityLibrary::Built> CityLibrary::build(const std::string& id) {
    const Progress progress = [&](std::string_view step) {
        // Reports of progress double as the points where a build can be stopped. For a campaign
        // city the catch below takes the first exception; one thrown during the practice build
        // leaves the method.
        if (stop_.stop_requested()) throw BuildError("the service is stopping");
        Log::info("Map service: {}: {}", id, step);
    };
    const bool hasStandIn = findCampaignCity(id) != nullptr;
    try {
        if (const auto extract = extractOf(id)) {
            return Built{buildFromExtract({.file = extract->file}, settings_.pictureSize, progress),
                         fingerprintOf(extract->file)};
        }
        if (auto files = overpass_.isEnabled() ? buildFromOverpass(id, progress) : std::nullopt) {
            return Built{std::move(*files), std::string(kFromOverpass)};
        }
    } catch (const BuildError& error) {
        if (!hasStandIn) throw;
        Log::warning("Map service: {}; a practice map stands in for {}", error.what(), id);
    }
    if (!hasStandIn) return std::nullopt;
    return Built{buildPracticeMap(id, {settings_.practiceBlocks, settings_.pictureSize}, progress),
                 std::string(kFromPractice)};
}

std::optional<CityFiles> CityLibrary::buildFromOverpass(const std::string& id, const Progress& progress) {
    progress("Asking Overpass");
    CityPlan plan;
    // A campaign city has its own box and needs no lookup. Others get a square of 12 km if tagged
    // as a city, or else 7 km.
    if (const CampaignCity* known = findCampaignCity(id)) {
        plan = known->plan();
        plan.box = known->box();
    } else if (auto city = overpass_.withId(id)) {
        plan.city = std::move(*city);
        plan.box =
            GeoBox::square(plan.city.position, plan.city.tags["place"] == "city" ? kCitySide : kTownSide);
    } else {
        return std::nullopt;
    }
    return buildCity(overpass_.geographyOf(plan.box->scaled(kFetchedSpan)), plan, settings_.pictureSize,
                     progress);
}

}  // namespace Tovrane::MapService

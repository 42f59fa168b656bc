/*
 * Turns an OpenStreetMap extract into a finished city, taking whatever the order leaves open from
 * the file's name and content. The plan comes first, from a campaign city if the id or the file
 * name leads to one; then the extract is read, the city is looked up among its settlements, and
 * both go on to `buildCity`. Names are compared as slugs, so case, accents and separators make no
 * difference.
 */
#include "mapservice/extract_city.hpp"

#include "mapservice/campaign_cities.hpp"
#include "mapservice/osm/osm_reader.hpp"

#include <fmt/format.h>
#include <utf8proc.h>

#include <algorithm>
#include <memory>

namespace Tovrane::MapService {
namespace {

/// What export tools call a file, whatever it shows.
constexpr std::array<std::string_view, 5> kNamelessFiles{"map", "export", "extract", "data", "city"};

bool isAscii(char character) {
    return static_cast<unsigned char>(character) < 0x80;
}

// Raises only a to z, so a word that begins with an accented letter keeps it as it is.
std::string titleOf(std::string name) {
    bool startsWord = true;
    for (char& character : name) {
        const bool isBreak = character == '-' || character == '_' || character == ' ';
        if (isBreak) {
            character = ' ';
        } else if (startsWord && character >= 'a' && character <= 'z') {
            character += 'A' - 'a';
        }
        startsWord = isBreak;
    }
    return name;
}

/// An id holds only ASCII, so other bytes are spelled out.
std::string idOf(std::string_view slug) {
    std::string id;
    // "łódź" becomes "c582odz": `slugOf` strips the accents, but ł has no decomposition and its
    // two bytes stay.
    for (const char character : slug) {
        id += isAscii(character) ? std::string(1, character)
                                 : fmt::format("{:02x}", static_cast<unsigned char>(character));
    }
    return id.empty() ? "city" : id;
}

/// Fills in what the extract itself knows of the city: its centre, translated names and population.
void describeFrom(const CitySource& source, Settlement& city) {
    const std::string slug = slugOf(city.name);
    const bool isNameless = std::ranges::count(kNamelessFiles, slug) > 0;
    // The settlements come sorted by importance, so the first match is the most important one. For
    // a nameless file every settlement matches, which picks the foremost place in the extract.
    const auto found = std::ranges::find_if(source.settlements, [&](const Settlement& settlement) {
        const auto english = settlement.tags.find("name:en");
        return isNameless || slugOf(settlement.name) == slug ||
               (english != settlement.tags.end() && slugOf(english->second) == slug);
    });
    if (found != source.settlements.end()) {
        city.name = found->name;
        city.position = found->position;
        city.tags.insert(found->tags.begin(), found->tags.end());
    }
}

}  // namespace

std::string slugOf(std::string_view name) {
    utf8proc_uint8_t* mapped = nullptr;
    const auto length = utf8proc_map(
        reinterpret_cast<const utf8proc_uint8_t*>(name.data()), std::ssize(name), &mapped,
        static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE | UTF8PROC_STRIPMARK | UTF8PROC_CASEFOLD));
    // The library allocates with malloc. On failure the length is negative and the pointer null,
    // which `free` ignores, and the slug comes out empty.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(mapped, &std::free);
    std::string slug;
    for (const char character :
         length > 0 ? std::string_view(reinterpret_cast<const char*>(mapped), length) : "") {
        if (!isAscii(character) || std::isalnum(character) != 0) {
            slug += character;
        } else if (!slug.empty() && slug.back() != '-') {
            slug += '-';
        }
    }
    // Cuts a trailing hyphen. For an empty slug, npos + 1 wraps to 0, so the cut stays valid.
    return slug.substr(0, slug.find_last_not_of('-') + 1);
}

Settlement cityNamedBy(const std::filesystem::path& extract) {
    std::string stem = extract.filename().string();
    // The order matters, as each ending uncovers the next: "oslo-latest.osm.pbf" shrinks step by
    // step to "oslo".
    for (const std::string_view ending : {".pbf", ".osm", "-latest"}) {
        if (stem.ends_with(ending)) stem.resize(stem.size() - ending.size());
    }
    const std::string slug = slugOf(stem);
    for (const CampaignCity& city : campaignCities()) {
        if (slugOf(city.name) == slug || city.id == stem) return city.plan().city;
    }
    return {idOf(slug), titleOf(stem), {}, {}};
}

CityFiles buildFromExtract(const ExtractOrder& order, int pictureSize, const Progress& progress) {
    CityPlan plan;
    plan.city = cityNamedBy(order.file);
    const std::string id = order.id.empty() ? plan.city.id : order.id;
    if (const CampaignCity* known = findCampaignCity(id)) plan = known->plan();
    plan.city.id = id;
    plan.box = order.box;

    if (progress) progress(fmt::format("Reading {}", order.file.filename().string()));
    const CitySource source = readExtract(order.file);
    // Set before the search so that it looks for the place asked for, and again afterwards because
    // a match overwrites the name.
    if (!order.name.empty()) plan.city.name = order.name;
    describeFrom(source, plan.city);
    if (!order.name.empty()) {
        plan.city.name = order.name;
        // The game would show a translation in place of the name that was asked for.
        std::erase_if(plan.city.tags, [](const auto& tag) { return tag.first.starts_with("name:"); });
    }
    return buildCity(source, plan, pictureSize, progress);
}

}  // namespace Tovrane::MapService

/*
 * Turns the server's XML into plain structs that no longer depend on the parsed document.
 * SearchAnswer::read() handles a search that may match many cities or end in an error code,
 * getCityInfo() an answer about one city, for which it also builds the pop-up text. Both give
 * nothing when the text cannot be parsed as XML.
 */
#include "citymap/client/server_answers.hpp"

#include "core/services/pop_up_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/text.hpp"

#include <pugixml.hpp>

namespace Tovrane {
namespace {

// A missing element or attribute gives an empty string, as pugixml's null handles do, so callers
// need no test of their own.
std::string attribute(const pugi::xpath_node& element, const char* name) {
    return element.node().attribute(name).value();
}

CityHeaderData parseFromSubtree(pugi::xml_node city) {
    CityHeaderData header;
    // Each node overwrites the id, so the last one counts; without a node it stays empty.
    for (const auto& node : city.select_nodes(".//node")) header.id = attribute(node, "id");
    for (const auto& tag : city.select_nodes(".//tag"))
        header.addTag(attribute(tag, "k"), attribute(tag, "v"));
    return header;
}

SearchAnswer::Kind kindOfError(std::string_view code) {
    using enum SearchAnswer::Kind;
    if (code == "0") return NothingFound;
    if (code == "1") return Suggestions;
    if (code == "2") return Unplayable;
    return code == "255" ? NoConnection : OtherError;
}

}  // namespace

std::optional<SearchAnswer> SearchAnswer::read(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    // Without an osm root these are null handles, the name is empty, and the last branch returns
    // nothing.
    const pugi::xml_node first = document.child("osm").first_child();
    const std::string_view firstName = first.name();

    SearchAnswer answer;
    if (firstName == "error") {
        answer.kind = kindOfError(Text::trim(first.text().get()));
        for (const auto& suggestion : document.select_nodes("//sug")) {
            answer.cities.emplace_back().name = attribute(suggestion, "name");
        }
    } else if (firstName == "city") {
        for (auto city = first; city && answer.cities.size() < kMostCities;
             city = city.next_sibling("city")) {
            answer.cities.push_back(parseFromSubtree(city));
        }
    } else {
        return std::nullopt;
    }
    return answer;
}

std::optional<CityHeaderData> getCityInfo(std::string_view xml, std::string_view key) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    std::map<std::string, std::string> tags;
    for (const auto& tag : document.select_nodes("//tag")) tags[attribute(tag, "k")] = attribute(tag, "v");

    CityHeaderData city;
    city.id = attribute(document.select_node("//city//node"), "id");
    city.country = tags["country"];
    const std::string translated = "name:" + WendraxManager::CurrentLocSet().substr(0, 2);
    // For "pl-PL" the order is "name:pl", "name:en", "name"; the first that is not empty wins.
    for (const char* nameKey : {translated.c_str(), "name:en", "name"}) {
        if (city.name.empty()) city.name = tags[nameKey];
    }
    if (tags.contains("population")) {
        const std::optional<int> population = Text::parseInt(tags["population"]);
        // An unreadable number rejects the whole answer, unlike in addTag(); a missing tag just
        // leaves 0, meaning unknown.
        if (!population) return std::nullopt;
        city.population = *population;
    }

    std::string description = city.name;
    if (!city.country.empty()) description += ", " + city.country;
    if (city.population != 0) {
        description +=
            ", " + PopUpManager::replaceValues("popup.message.population", std::to_string(city.population));
    }
    city.message = PopUpManager::replaceValues(key, description);
    return city;
}

}  // namespace Tovrane

#pragma once

#include "core/foundation/nice_dictionary.hpp"

#include <string>

namespace Tovrane {

/// A city as the map server describes it, in a search answer, a city info answer or a map file.
struct CityHeaderData {
    /// Takes one `tag` element of a `city` subtree.
    void addTag(const std::string& key, const std::string& value);

    std::string Country;  ///< from a search answer or a map file
    int population = 0;   ///< 0 when unknown
    std::string id;
    std::string region;
    std::string name;
    std::string is_in;
    NiceDictionary<std::string> tags;
    int roadLevel = 0;
    int cityLevel = 0;
    std::string message;  ///< the popup text built from a city info answer
    std::string country;  ///< from a city info answer
};

}  // namespace Tovrane

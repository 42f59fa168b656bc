#pragma once

#include "citymap/map/city_header_data.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace Tovrane {

/// The map server's answer to a search by name.
struct SearchAnswer {
    enum class Kind { Cities, NothingFound, Suggestions, Unplayable, NoConnection, OtherError };

    static constexpr std::size_t kMostCities = 1000;

    /// Nothing when the text is not such an answer.
    static std::optional<SearchAnswer> read(std::string_view xml);

    Kind kind = Kind::Cities;
    /// A suggestion has only its name.
    std::vector<CityHeaderData> cities;
};

/// Reads an answer that names one city. Its `message` is the text of `key` with the city's description in
/// it; its id and name are empty when the server knows none. Nothing when the answer is malformed.
std::optional<CityHeaderData> getCityInfo(std::string_view xml, std::string_view key);

}  // namespace Tovrane

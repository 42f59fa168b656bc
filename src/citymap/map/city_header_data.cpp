#include "citymap/map/city_header_data.hpp"

#include <charconv>

namespace Tovrane {

void CityHeaderData::addTag(const std::string& key, const std::string& value) {
    if (key == "country") {
        Country = value;
    } else if (key == "region") {
        region = value;
    } else if (key == "is_in") {
        is_in = value;
    } else if (key == "population") {
        // Written in many ways ("1 234 567", "ca. 5,000"); an unreadable one leaves the number as it was.
        std::string digits = value;
        std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
        std::from_chars(digits.data(), digits.data() + digits.size(), population);
    }
    tags.Add(key, value);
}

}  // namespace Tovrane

#pragma once

#include <string>

namespace Tovrane {

class XmlRecord;

/// A city of the campaign, as the player profile knows it.
class Scenario {
public:
    Scenario() = default;
    Scenario(std::string name, std::string id) : cityName(std::move(name)), cityId(std::move(id)) {}

    void unlock() { locked = false; }
    void Lock() { locked = true; }
    void describe(XmlRecord& xml);

    std::string cityName;
    std::string cityId;
    bool locked = true;
};

}  // namespace Tovrane

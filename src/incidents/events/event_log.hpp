#pragma once

#include <string>

namespace Tovrane {

class XmlRecord;

/// A scenario event that a city game has had or is having.
struct EventLog {
    void describe(XmlRecord& xml);

    std::string id;
    /// The event's day: 0 for the first duty that can see it.
    int dutyNo = 0;
};

}  // namespace Tovrane

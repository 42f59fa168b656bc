#pragma once

#include <string>
#include <vector>

namespace Tovrane {

class XmlRecord;

/// A call that a city's story fixes for one of its duties.
struct ConversationSpec {
    std::string callID;
    /// How many duties the city game has done before the one in which the call comes.
    int dutyDay = 0;
    /// Its place in that duty's calls, from 0.
    int order = 0;
    /// Lines that are switched off, which forces one variant of the call.
    std::vector<std::string> deactivatedIds;

    void describe(XmlRecord& xml);
};

}  // namespace Tovrane

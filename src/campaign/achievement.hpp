#pragma once

#include <string>

namespace Tovrane {

class XmlRecord;

struct Achievement {
    void describe(XmlRecord& xml);
    /// Starts the profile's count of this achievement afresh as not unlocked; always false.
    bool getState();

    std::string id;
    /// The steps that complete it; 0 for a one-time achievement. Not saved.
    int valueCondition = 0;
    bool unlocked = false;
    int currentValue = 0;
    double percentCompleted = 0.0;
};

}  // namespace Tovrane

#pragma once

#include <string>
#include <vector>

namespace Tovrane {

class XmlRecord;

/// The goals of a campaign city or chapter. The checks look at the current city game.
struct ScenarioEndConditions {
    bool checkReputation() const;
    /// Whether listed calls came in this duty and too few of them were resolved.
    bool checkCallsFailed() const;

    void describe(XmlRecord& xml);

    /// The total reputation that completes a daily routine; 0 means none is needed.
    float reputationBorder = 0.f;
    int requiredAmount = 0;
    std::vector<std::string> necessaryCalls;
    int requiredCallsNumber = 0;
    /// Percent, for a chapter.
    int efficiency = 0;
};

}  // namespace Tovrane

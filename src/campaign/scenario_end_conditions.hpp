#pragma once

#include <string>
#include <vector>

namespace Tovrane {

class XmlRecord;

/// The goals of a campaign city or chapter.
struct ScenarioEndConditions {
    /// Whether the current city game has reached `reputationBorder`.
    bool checkReputation() const;
    /// Whether this duty has finished listed calls, but fewer resolved than `requiredCallsNumber`.
    bool checkCallsFailed() const;

    void describe(XmlRecord& xml);

    /// The total reputation that completes a daily routine; 0 means none is needed.
    float reputationBorder = 0.f;
    /// Kept in saves, but no goal uses it.
    int requiredAmount = 0;
    /// Ids of the calls of `checkCallsFailed`.
    std::vector<std::string> necessaryCalls;
    int requiredCallsNumber = 0;
    /// Percent, for a chapter.
    int efficiency = 0;
};

}  // namespace Tovrane

/*
 * Judges the running game against a city's goals, reading reputation and removed reports from the
 * current LevelData.
 */
#include "campaign/scenario_end_conditions.hpp"

#include "core/model/level_data.hpp"
#include "core/model/xml_record.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/report_instance.hpp"

#include <algorithm>

namespace Tovrane {

bool ScenarioEndConditions::checkReputation() const {
    // A border of 0 means that there is no reputation goal.
    return reputationBorder == 0 || reputationBorder <= LevelData::require().globalStatistics.reputation;
}

// An incident of a listed call counts once for every time that the call is listed.
bool ScenarioEndConditions::checkCallsFailed() const {
    int listed = 0;
    int resolved = 0;
    for (const auto& report : LevelData::require().statistics.removedReports) {
        if (!report->conversation) continue;
        const auto times = std::ranges::count(necessaryCalls, report->conversation->id);
        listed += static_cast<int>(times);
        if (report->wayResolved == ResolveType::RESOLVED) resolved += static_cast<int>(times);
    }
    // Until a listed call has come up, nothing counts as failed. With a call listed twice, one
    // resolved incident gives 2, which fails a requirement of 3 and meets one of 2.
    return listed > 0 && resolved < requiredCallsNumber;
}

void ScenarioEndConditions::describe(XmlRecord& xml) {
    xml.field("reputationBorder", reputationBorder);
    xml.field("requiredAmount", requiredAmount);
    xml.list("necessaryCalls", necessaryCalls);
    xml.field("requiredCallsNumber", requiredCallsNumber);
    xml.field("efficiency", efficiency);
}

}  // namespace Tovrane

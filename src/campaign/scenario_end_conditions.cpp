#include "campaign/scenario_end_conditions.hpp"

#include "core/model/level_data.hpp"
#include "core/model/xml_record.hpp"

namespace Tovrane {

bool ScenarioEndConditions::checkReputation() const {
    return reputationBorder == 0 || reputationBorder <= LevelData::require().globalStatistics.reputation;
}

void ScenarioEndConditions::describe(XmlRecord& xml) {
    xml.field("reputationBorder", reputationBorder);
    xml.field("requiredAmount", requiredAmount);
    xml.list("necessaryCalls", necessaryCalls);
    xml.field("requiredCallsNumber", requiredCallsNumber);
    xml.field("efficiency", efficiency);
}

}  // namespace Tovrane

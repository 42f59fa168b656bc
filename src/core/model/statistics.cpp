/*
 * Turns the counters of a duty or city game into scores, an event list and saved fields. The
 * earned reputation is scored against a total that the caller passes in, while the attainable
 * total is summed from `removedReports`. Neither that list nor the member events pass through
 * `describe`.
 */
#include "core/model/statistics.hpp"

#include "core/model/xml_record.hpp"
#include "incidents/report_instance.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace Tovrane {

std::string_view toString(TeamMemberEventType type) {
    // The enumerator's position is the index, so the names must keep the enum's order; a value
    // past the end throws std::out_of_range.
    constexpr std::array<std::string_view, 4> kNames{"NEW_LEVEL", "DEAD", "INJURED", "HEAVILY_INJURED"};
    return kNames.at(static_cast<std::size_t>(type));
}

int Statistics::getEfficiency(int allReputationToGet) const {
    // The negated test turns away NaN as well as zero and losses. Otherwise 1 point out of 40 is
    // 2.5 percent and gives 2.
    if (allReputationToGet <= 0 || !(reputation > 0)) return 0;
    // Halves go to the even neighbour.
    return static_cast<int>(std::nearbyint(reputation * 100.f / static_cast<float>(allReputationToGet)));
}

int Statistics::getMaxDutyReputation() const {
    float sum = 0.f;
    for (const auto& report : removedReports)
        sum += std::max<float>(report->getBaseIgnoreOpinion(), std::abs(report->finalOpinionEver));
    // The fraction is dropped only after summing: 2.5 and 3.5 make 6, not 5.
    return static_cast<int>(sum);
}

void Statistics::addTeamMemberEvent(std::shared_ptr<TeamMember> teamMember, TeamMemberEventType evType) {
    const bool known = std::ranges::any_of(teamMemberEvents, [&](const TeamMemberEvent& event) {
        // Members are compared by pointer, so two people with the same name each get their own
        // event.
        return event.member == teamMember && event.type == evType;
    });
    if (!known) teamMemberEvents.push_back({std::move(teamMember), evType});
}

void Statistics::describe(XmlRecord& xml) {
    xml.field("injuriedInHospital", injuriedInHospital);
    xml.field("reportsDoneTotal", reportsDoneTotal);
    xml.field("unresolvedReports", unresolvedReports);
    xml.field("reputation", reputation);
    xml.field("dutiesDone", dutiesDone);
    xml.field("ticketsGivenTotal", ticketsGivenTotal);
    xml.field("ticketsGivenTotalValue", ticketsGivenTotalValue);
    xml.field("criminalsCatched", criminalsCatched);
    xml.field("death", death);
    xml.field("firstAidGiven", firstAidGiven);
    xml.field("financialAwards", financialAwards);
    xml.fieldIfSet("chapter", chapter);
    xml.fieldIfSet("dutiesOneCityMode", dutiesOneCityMode);
    xml.field("overtime", overtime);
    xml.field("maxReputationToGet", maxReputationToGet);
}

}  // namespace Tovrane

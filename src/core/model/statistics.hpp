#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Tovrane {

class ReportInstance;
class TeamMember;
class XmlRecord;

/// Something that happened to a member in a duty, for the summary.
struct TeamMemberEvent {
    enum class TeamMemberEventType { NEW_LEVEL, DEAD, INJURED, HEAVILY_INJURED };

    std::shared_ptr<TeamMember> member;
    TeamMemberEventType type;
};
using TeamMemberEventType = TeamMemberEvent::TeamMemberEventType;

/// The enumerator's name, as text keys spell it.
std::string_view toString(TeamMemberEventType type);

/// The counters of one duty, or of a whole city game.
struct Statistics {
    /// The reputation as a percentage of `allReputationToGet`; never below 0.
    int getEfficiency(int allReputationToGet) const;
    /// What the incidents in `removedReports` could have earned.
    int getMaxDutyReputation() const;
    /// Once per member and type.
    void addTeamMemberEvent(std::shared_ptr<TeamMember> teamMember, TeamMemberEventType evType);

    void describe(XmlRecord& xml);

    int injuriedInHospital = 0;
    int reportsDoneTotal = 0;
    int unresolvedReports = 0;
    float reputation = 0.f;
    int dutiesDone = 0;
    int ticketsGivenTotal = 0;
    int ticketsGivenTotalValue = 0;
    int criminalsCatched = 0;
    int death = 0;
    int firstAidGiven = 0;
    int financialAwards = 0;
    /// Not saved.
    std::vector<std::shared_ptr<ReportInstance>> removedReports;
    /// Not saved.
    std::vector<TeamMemberEvent> teamMemberEvents;
    /// Of the single-city campaign, from 1.
    int chapter = 0;
    /// Unlike `dutiesDone`, not reset by a new chapter.
    int dutiesOneCityMode = 0;
    bool overtime = false;
    int maxReputationToGet = 0;
};

}  // namespace Tovrane

#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Tovrane {

class GameManager;
class LevelData;
class PersonDetails;
class ReportInstance;

/// One incident's row of the duty summary.
struct ReportSummary {
    static ReportSummary fillFor(const ReportInstance& ri);

    std::string icon;
    std::string title;
    /// How it ended, with the change of reputation.
    std::string resolveType;
    bool costReputation = false;
    /// The after-action report.
    std::string report;
    bool hadCall = false;
    /// The call's transcript.
    std::string wholeText;
};

/// What happened to one team member.
struct MemberSummary {
    std::shared_ptr<const PersonDetails> appearance;
    std::string news;
    bool isGood = false;
};

/// Everything that the duty summary says, as finished texts with one figure to a line.
struct SummarySheet {
    static SummarySheet fillSummary(const GameManager& manager);
    /// The short money block: a heading, a blank line, the city's funding, no fines and the salaries.
    static std::vector<std::string> updateFinances(const LevelData& game);

    std::vector<ReportSummary> reports;
    std::vector<MemberSummary> members;

    /// The last duty.
    std::string lastResolvedReports;
    std::vector<std::string> lastReportsSummary;
    std::vector<std::string> lastEconomySummary;

    /// The whole city game.
    std::string genResolvedReports;
    std::vector<std::string> genReportsSummary;
    std::vector<std::string> genEconomySummary;
};

}  // namespace Tovrane

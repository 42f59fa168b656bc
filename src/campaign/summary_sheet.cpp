/*
 * Turns the state of a duty and of the whole city game into translated, ready-to-show texts.
 * `fillSummary` reads the level data once and builds a row for each removed report, a row for each
 * team member event, and blocks of figures for the last duty and for the whole game. The small
 * helpers above it each make one line or one block, and both blocks of figures take their outcome
 * lines from `appendOutcomes`, so the two stay alike. The game state is only read here.
 */
#include "campaign/summary_sheet.hpp"

#include <array>
#include <cstdlib>

#include <fmt/format.h>
#include <cmath>

#include "core/duty/game_manager.hpp"
#include "core/model/level_data.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/text.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/report_instance.hpp"

namespace Tovrane {
namespace {

using Lines = std::vector<std::string>;

std::string count(std::string_view key, int value) {
    return WendraxManager::Get(key, value);
}

// Drops the sign of the amount, so a cost stored as 250 and one stored as -250 both read "-$250".
// Zero reads "-$0".
std::string expense(std::string_view key, int dollars) {
    return WendraxManager::Get(key, fmt::format("-${}", std::abs(dollars)));
}

// Losses go through `expense` so that the minus stands before the dollar sign: -40 gives "-$40",
// not "$-40".
std::string money(std::string_view key, int dollars) {
    return dollars < 0 ? expense(key, dollars) : WendraxManager::Get(key, fmt::format("${}", dollars));
}

/// To a hundredth, which hides the noise of summed floats.
std::string points(float reputation) {
    // Adding 0.f turns a negative zero into a plain one: -0.004 rounds to -0, which would
    // otherwise print as "-0". The `g` format drops trailing zeros, so 1.5 stays "1.5" and 12.346
    // becomes "12.35".
    return fmt::format("{:g}", std::round(reputation * 100) / 100 + 0.f);
}

std::string percentLine(std::string_view key, int percent) {
    return fmt::format("{}{}%", WendraxManager::Get(key), percent);
}

// Efficiency is measured against the `maxReputationToGet` of the same statistics, so a duty is
// judged by its own maximum and the whole game by its own.
void appendOutcomes(Lines& lines, const Statistics& stats) {
    lines.insert(
        lines.end(),
        {
            count("statistics.duty.hospitalized", stats.injuriedInHospital),
            count("statistics.duty.dead", stats.death),
            count("statistics.duty.healed", stats.firstAidGiven),
            WendraxManager::Get("game.duty.statistics.reputation") + points(stats.reputation),
            percentLine("game.duty.statistics.efficiency", stats.getEfficiency(stats.maxReputationToGet)),
        });
}

Lines dutyFigures(const Statistics& duty) {
    Lines lines{count("statistics.duty.prison", duty.criminalsCatched),
                count("statistics.duty.billed", duty.ticketsGivenTotal)};
    appendOutcomes(lines, duty);
    return lines;
}

// The total is what the manager's `getBaseIncome` returns; it is not added up from the lines above
// it. A new kind of income or cost therefore needs a line here and a change in the manager's sum.
Lines dutyMoney(const GameManager& manager) {
    const LevelData& game = *manager.levelData;
    Lines lines{
        money("statistics.duty.baseIncome", game.baseIncome),
        money("statistics.duty.rewards", game.statistics.financialAwards),
        money("statistics.duty.bills", game.statistics.ticketsGivenTotalValue),
        expense("statistics.duty.salaries", game.getSalaries()),
        expense("statistics.duty.vehiclesMaintenance", game.getVehiclesMaintenance()),
        money("statistics.duty.totalIncome", manager.getBaseIncome()),
    };
    // Comes after the total, and only for a duty that ran into overtime.
    if (game.statistics.overtime) lines.push_back(expense("overtimePay", manager.getOvertimePay()));
    return lines;
}

Lines gameFigures(const LevelData& game) {
    const Statistics& all = game.globalStatistics;
    // Both flags are static, so they describe the running game and not the `game` passed in. They
    // choose the counter of duties and decide whether the target line can appear.
    const bool singleCity = LevelData::isCareer && LevelData::careerMode == CareerModes::SINGLECITY;
    Lines lines{
        count("statistics.general.unresolvedReports", all.unresolvedReports),
        count("statistics.general.dutiesDone", singleCity ? all.dutiesOneCityMode : all.dutiesDone),
        count("statistics.duty.billed", all.ticketsGivenTotal),
        count("statistics.duty.prison", all.criminalsCatched),
    };
    appendOutcomes(lines, all);
    // `endConditions` can be empty, so it is tested before the target is read.
    if (singleCity && game.endConditions) {
        lines.push_back(percentLine("game.duty.statistics.targetEfficiency", game.endConditions->efficiency));
    }
    return lines;
}

// The event's type becomes part of the text key, so a new type needs a text under
// "teamMemberEventType.". Only a new level counts as good news.
MemberSummary summarize(const TeamMemberEvent& event) {
    return {event.member->appearance,
            WendraxManager::Get(fmt::format("teamMemberEventType.{}", toString(event.type))),
            event.type == TeamMemberEventType::NEW_LEVEL};
}

}  // namespace

ReportSummary ReportSummary::fillFor(const ReportInstance& ri) {
    // The order must match the numeric values of `wayResolved`, which index this array: the value
    // 4 picks "RESOLVED" and so the key "wayresolved.RESOLVED". A value past the end makes `at`
    // throw.
    constexpr std::array kWays{"IGNORED", "TIMEOUT", "NOREACTION", "LOST", "RESOLVED", "NONEYET"};
    const std::string way = WendraxManager::Get(
        fmt::format("wayresolved.{}", kWays.at(static_cast<std::size_t>(ri.wayResolved))));

    // `points` writes a minus but no plus, so the plus is added here: 2.5 gives "(+2.5)", -1 gives
    // "(-1)" and 0 gives "(0)". A report without a conversation gets the "unavailable" text as its
    // transcript.
    return {
        .icon = ri.ofType->iconSprite,
        .title = Text::toUpper(ri.ofType->name),
        .resolveType = fmt::format("{} ({}{})", way, ri.finalOpinion > 0 ? "+" : "", points(ri.finalOpinion)),
        .costReputation = ri.finalOpinion < 0,
        .report = ri.getReport(),
        .hadCall = ri.conversation != nullptr,
        .wholeText =
            ri.conversation ? ri.conversation->wholeText : WendraxManager::Get("statistics.duty.unavailable"),
    };
}

std::vector<std::string> SummarySheet::updateFinances(const LevelData& game) {
    return {WendraxManager::Get("statistics.duty.finances"), "",
            money("statistics.duty.baseIncome", game.baseIncome),
            WendraxManager::Get("statistics.duty.bills", "+$0"),
            expense("statistics.duty.salaries", game.getSalaries())};
}

// The manager must already have its level data, which is dereferenced without a test. Fields
// starting with `last` come from `statistics`, those starting with `gen` from `globalStatistics`,
// though both use the same text keys.
SummarySheet SummarySheet::fillSummary(const GameManager& manager) {
    const LevelData& game = *manager.levelData;
    SummarySheet sheet;
    for (const auto& report : game.statistics.removedReports)
        sheet.reports.push_back(ReportSummary::fillFor(*report));
    for (const auto& event : game.statistics.teamMemberEvents) sheet.members.push_back(summarize(event));

    sheet.lastResolvedReports = count("statistics.duty.reportsDoneTotal", game.statistics.reportsDoneTotal);
    sheet.lastReportsSummary = dutyFigures(game.statistics);
    sheet.lastEconomySummary = dutyMoney(manager);

    sheet.genResolvedReports =
        count("statistics.duty.reportsDoneTotal", game.globalStatistics.reportsDoneTotal);
    sheet.genReportsSummary = gameFigures(game);
    sheet.genEconomySummary = {money("statistics.duty.bills", game.globalStatistics.ticketsGivenTotalValue)};
    return sheet;
}

}  // namespace Tovrane

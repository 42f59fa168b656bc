/*
 * Turns the duty's summary sheet into rows and label-value pairs for QML. Each `changed` of
 * `DutySummary` updates `shown_`, refills everything if the summary is shown, and only then emits
 * the controller's own signal, so bindings read finished lists. Hiding leaves the last contents in
 * place. `close` just passes the request on and does not touch `shown_`.
 */
#include "gameui/summary/summary_controller.hpp"

#include <QRegularExpression>

#include "campaign/duty_summary.hpp"
#include "core/model/person_details.hpp"
#include "core/model/portrait.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane {
namespace {

/// Takes the figure off the end of a line, so that figures can stand in a column. A translation that has it
/// elsewhere stays whole.
QVariantMap splitFigure(const std::string& line) {
    // "Fines: -$250" gives "Fines" and "-$250". The label matches as little as it can, so "Solved
    // 12" yields 12 and not just the 2.
    static const QRegularExpression kTrailingFigure(R"(^(.*?)[:：\s]*(-?\$?[\d.]+%?)$)");
    const auto match = kTrailingFigure.match(toQt(line));
    return {{"label", match.hasMatch() ? match.captured(1) : toQt(line)}, {"value", match.captured(2)}};
}

QVariantList figures(const std::vector<std::string>& lines) {
    QVariantList rows;
    for (const auto& line : lines) rows.append(splitFigure(line));
    return rows;
}

/// The rules' colour tags as styled text. Nothing else in the text is read as markup.
QString styled(const std::string& text) {
    // Written in its escaped form because `styled` escapes first; the other way round, its own
    // font tags would be escaped too. Two further digits after the six are accepted and dropped.
    static const QRegularExpression kColourTag("&lt;color=(#[0-9a-fA-F]{6})[0-9a-fA-F]{0,2}&gt;");
    return toQt(text)
        .trimmed()
        .toHtmlEscaped()
        .replace(kColourTag, R"(<font color="\1">)")
        .replace("&lt;/color&gt;", "</font>")
        .replace('\n', "<br>");
}

// `key` is the row's position in the sheet, not an identity of the incident.
KeyedListModel::Row incidentRow(qsizetype key, const ReportSummary& incident) {
    return {{"key", key},
            {"picture", toQt(incident.icon)},
            {"title", toQt(incident.title)},
            {"outcome", toQt(incident.resolveType)},
            {"costReputation", incident.costReputation},
            {"report", styled(incident.report)},
            {"transcript", incident.hadCall ? styled(incident.wholeText) : QString()}};
}

// `appearance` is dereferenced unchecked, so each member must have one.
KeyedListModel::Row memberRow(qsizetype key, const MemberSummary& member) {
    QStringList layers;
    for (const auto& layer : portraitLayers(*member.appearance)) layers.append(toQt(layer));
    return {{"key", key},
            {"name", toQt(member.appearance->name)},
            {"layers", layers},
            {"news", toQt(member.news)},
            {"isGood", member.isGood}};
}

}  // namespace

void SummaryController::onCreate() {
    DutySummary::instance->changed.connect(*this, [this] {
        shown_ = DutySummary::instance->isShown();
        if (shown_) fill(DutySummary::instance->sheet());
        Q_EMIT changed();
    });
}

void SummaryController::fill(const SummarySheet& sheet) {
    KeyedListModel::Rows rows;
    // `rows.size()` is read before the append, giving keys 0, 1, 2 and so on.
    for (const auto& incident : sheet.reports) rows.append(incidentRow(rows.size(), incident));
    incidents_.setRows(rows);

    // Also starts the members' keys at 0 again.
    rows.clear();
    for (const auto& member : sheet.members) rows.append(memberRow(rows.size(), member));
    members_.setRows(rows);

    // The resolved count comes as a separate line and is put ahead of the others.
    dutyFigures_ = QVariantList{splitFigure(sheet.lastResolvedReports)} + figures(sheet.lastReportsSummary);
    dutyMoney_ = figures(sheet.lastEconomySummary);
    gameFigures_ = QVariantList{splitFigure(sheet.genResolvedReports)} + figures(sheet.genReportsSummary);
    gameMoney_ = figures(sheet.genEconomySummary);
}

void SummaryController::close() {
    Log::guarded([] { DutySummary::instance->hideSummary(); });
}

}  // namespace Tovrane

/*
 * Builds the incident list from the duty rules' rows, and turns a tap on a row back into its map
 * marker. A refresh makes all rows anew, but a marker that is already known gets its old key
 * again, so a row keeps its identity. Both tap handlers look the marker up by key and do nothing
 * when it is gone.
 */
#include "gameui/duty/reports_tab.hpp"

#include "core/duty/game_manager.hpp"
#include "core/duty/screens/incident_window.hpp"
#include "engine/text.hpp"
#include "field/units/police_base.hpp"
#include "gameui/duty/time_left.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane {
namespace {

/// Nobody knows what a call is about until it is over.
constexpr const char* UNKNOWN_TARGET = "???";

}  // namespace

void ReportsTab::open(int key) {
    const Ref<ReportBase> marker = keys_.find(key);
    if (!marker) return;
    marker->showAndFollow();
    tabController_.close();
    GameManager::instance->showReportPanel(marker->reportInstance);
}

void ReportsTab::sendSelectedUnit(int key) {
    const Ref<ReportBase> marker = keys_.find(key);
    const Ref<PoliceBase> unit = GameManager::instance->SelectedPoliceTeam;
    if (marker && unit) unit->GoToReport(*marker);
}

void ReportsTab::refresh() {
    const GameManager& game = *GameManager::instance;
    KeyedListModel::Rows rows;
    for (const IncidentRow& row : game.incidentRows) {
        const ReportInstance& incident = *row.related->reportInstance;
        const std::string title =
            incident.isRollingConversation() ? UNKNOWN_TARGET : Text::toUpper(incident.ofType->name);
        // The duty time counts down, so the start is the larger number: a row started at 300
        // seconds, with 235 left, has the age "1:05".
        const QString age = TimeLeft::minutesAndSeconds(row.startGameTime - game.timeLeft);
        // The number comes from the row's place, so it moves up when an earlier row goes; the key
        // does not.
        rows.push_back({{"key", keys_.keyOf(row.related)},
                        {"reportNo", static_cast<int>(rows.size()) + 1},
                        {"picture", toQt(row.reportIcon)},
                        {"description", toQt(title)},
                        {"location", toQt(incident.address)},
                        {"time", row.showsTime ? age : QString()},
                        {"opened", incident.reportWindow && incident.reportWindow->isActive()}});
    }
    rows_.setRows(rows);
    // With no rows this also closes the list.
    tabController_.setEmpty(rows.empty());
}

}  // namespace Tovrane

/*
 * Raises the duty's signals, and on a unit selection also clears a reinforcement choice that is
 * still open.
 */
#include "core/duty/game_events.hpp"

#include "core/duty/screens/reinforcements.hpp"
#include "engine/log.hpp"

namespace Tovrane {

void GameEvents::RaiseOnPoliceSelect(Ref<PoliceBase> police) {
    Log::info("Squad Selected Event");
    OnPoliceSelect.raise(police);
    Reinforcements& offer = reinforcements();
    // Tested after the handlers have run, so it sees what they did to the offer.
    if (offer.checkReinforceHandler() && !offer.waitingForReinforcement) offer.resetSelectedReinforce();
}

void GameEvents::RaiseOnNewReport(Ref<ReportBase> report) {
    OnCallAllToReport.raise(report);
}

void GameEvents::RaiseOnReportSelected(Ref<ReportBase> report) {
    Log::info("Report Selected Event");
    OnReportSelected.raise(report);
}

}  // namespace Tovrane

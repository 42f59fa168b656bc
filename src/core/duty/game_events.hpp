#pragma once

#include "engine/ref.hpp"
#include "engine/signal.hpp"

namespace Tovrane {

class PoliceBase;
class ReportBase;

/// The duty's event bus. Handlers run in the order in which they were added, before the raise returns.
class GameEvents {
public:
    /// An empty `police` deselects. Either way, a reinforcement that was chosen but not sent is dropped.
    void RaiseOnPoliceSelect(Ref<PoliceBase> police);
    /// Calls all units to an incident; each decides for itself whether to go.
    void RaiseOnNewReport(Ref<ReportBase> report);
    /// Points the incident out to the selected unit, which goes there.
    void RaiseOnReportSelected(Ref<ReportBase> report);

    Engine::Signal<Ref<ReportBase>> OnCallAllToReport;
    Engine::Signal<Ref<ReportBase>> OnReportSelected;
    Engine::Signal<Ref<PoliceBase>> OnPoliceSelect;
};

}  // namespace Tovrane

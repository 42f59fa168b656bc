#pragma once

#include "campaign/summary_sheet.hpp"
#include "core/foundation/singleton.hpp"
#include "engine/signal.hpp"

namespace Tovrane {

/// The summary of the last duty. Closing the one that a duty ended with is what moves a campaign on.
class DutySummary : public Singleton<DutySummary> {
public:
    /// Before the city game's first duty it only says that there is nothing to show.
    void showSummary();
    void hideSummary();
    bool isShown() const { return shown_; }
    /// Puts the short money block in place of the duty's money.
    void updateFinances();

    /// Filled when the summary opens.
    const SummarySheet& sheet() const { return sheet_; }

    /// Set by whoever opens it: true at the end of a duty, false for a second look.
    bool canCheckConditions = false;

    /// It has opened or closed.
    Engine::Signal<> changed;
    /// A good duty: the moment to ask for a store rating. Raised at most once per city game.
    Engine::Signal<> ratingWanted;

private:
    SummarySheet sheet_;
    bool shown_ = false;
};

}  // namespace Tovrane

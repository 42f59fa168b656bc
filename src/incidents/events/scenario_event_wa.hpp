#pragma once

#include "incidents/events/scenario_event.hpp"

namespace Tovrane {

/// The bomb threat: four calls at fixed intervals. The bomb of the third goes off if nobody attends to it.
class ScenarioEventWA final : public ScenarioEvent {
public:
    ScenarioEventWA();

    void loadEventConversations() override;

private:
    Routine timeline() override;
    Routine openingThreat();
    static void ringThreat(const Call& call);
    static void detonate(const std::shared_ptr<ReportInstance>& report);
};

}  // namespace Tovrane

#pragma once

#include "incidents/events/scenario_event.hpp"

namespace Tovrane {

/// An open-air concert on two duties. It breeds incidents unless all three services stand by.
class ScenarioEventConcert final : public ScenarioEvent {
public:
    ScenarioEventConcert();

    void generateOnDeploy() override;
    void loadEventConversations() override;
    float spawnChance(const ReportInstance& hostingEvent, const Squads& squadsOnSite) const override;

    /// On the map from the deployment on.
    std::shared_ptr<ReportInstance> concertReport;

private:
    Routine timeline() override;
    void placeNearConcert(const Call& call, float maxDistance) const;
    void placeAlarmCall(const Call& call) const;
};

}  // namespace Tovrane

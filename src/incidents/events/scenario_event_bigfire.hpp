#pragma once

#include "incidents/events/scenario_event.hpp"

namespace Tovrane {

class FireJob;

/// One huge fire, which spreads unless enough crews fight it. If it burns for long, the chief sends trucks.
class ScenarioEventBigfire final : public ScenarioEvent {
public:
    ScenarioEventBigfire();

    /// The chief's promise: four fire trucks for the player. Throws unless this is the running event.
    static void sendSupport();

    void loadEventConversations() override;
    float spawnChance(const ReportInstance& hostingEvent, const Squads& squadsOnSite) const override;

    /// Set once the first call has been dealt with.
    std::shared_ptr<ReportInstance> fireRepInstance;

private:
    Routine timeline() override;
    Routine reportFire();
    Routine ringUntilDealtWith(Call call);
    Routine putFireOnMap();
    void ignite();
    Routine spawnMoreFires() const;
    Routine waitForSupport();
    /// None once it is out.
    std::shared_ptr<FireJob> blaze() const;
};

}  // namespace Tovrane

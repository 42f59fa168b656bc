#pragma once

#include "incidents/events/scenario_event.hpp"

namespace Tovrane {

/// Unrest over several duties: a campaign's uneasy eve, a day of three marches, and a day of three riots,
/// which in a campaign ends with the police handing over to the national guard.
class ScenarioEventProtest final : public ScenarioEvent {
public:
    ScenarioEventProtest();

    void loadEventConversations() override;
    float spawnChance(const ReportInstance& hostingEvent, const Squads& squadsOnSite) const override;

    /// In order of appearance; the first stands at the city centre.
    std::vector<std::shared_ptr<ReportInstance>> protestRaports;

private:
    enum class Day { Eve, Protests, Riots };

    static Day today();

    Routine timeline() override;
    Routine eve();
    Routine protestDay();
    Routine riotDay();
    Routine generateProtests(bool isRiot);
    Routine nationalGuard(Call order);
    void createProtestRep(bool setInCentre, bool isRiot);
    Ref<ReportBase> firstMarker() const;
    Call takeCallNearFirstRiot(std::string_view id);
    bool armyHoldsEveryRiot() const;
    bool policeAtAnyRiot() const;
    bool onlyRiotsAreLeft() const;
};

}  // namespace Tovrane

#pragma once

#include "incidents/events/scenario_event.hpp"

namespace Tovrane {

class PoliceBase;
struct ReportType;

/// Two duties of snow: other incidents than usual, slow vehicles, and now and then a squad that gets stuck.
class ScenarioEventBlizzard final : public ScenarioEvent {
public:
    ScenarioEventBlizzard();

    void generateOnDeploy() override;
    void loadEventConversations() override;

    /// The units that are not made for snow.
    std::vector<Ref<PoliceBase>> blockableSquad;

private:
    Routine timeline() override;
    Routine makeBlizzard() const;
    void FirstDayConversations();
    void SecondDayConversations();
    void fillWithRegularCalls();
    int winterPopularity(const ReportType& type) const;
    Ref<PoliceBase> drawUnitUnderWay() const;
    /// None when the table lacks its type.
    static std::shared_ptr<ReportInstance> SpawnStuckInSnow(PoliceBase& squadToBlock);
    static Routine explainStuckInSnow(std::shared_ptr<ReportInstance> report);
};

}  // namespace Tovrane

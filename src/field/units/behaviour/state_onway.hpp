#pragma once

#include "field/units/behaviour/police_behaviour_state.hpp"

namespace Tovrane {

/// Under way to an incident, a building or a point of the map.
class PoliceBehaviourStateOnway : public PoliceBehaviourState {
public:
    using PoliceBehaviourState::PoliceBehaviourState;

    std::string getName() const override { return "ONWAY"; }
    void setActive() override;
    void behave() override;
    void collidesWith(Engine::Trigger& other) override;

private:
    void touchTarget(ReportBase& report);
    void arriveAt(ReportBase& report);

    /// Game seconds until the route to a fleeing incident is searched again.
    float timeToChangeDir_ = 0.f;
    /// The incident was fleeing at the last step.
    bool pursuing_ = false;
};

/// Under way to an incident that has been fleeing.
class PoliceBehaviourStateChase final : public PoliceBehaviourStateOnway {
public:
    using PoliceBehaviourStateOnway::PoliceBehaviourStateOnway;

    std::string getName() const override { return "CHASE"; }
};

}  // namespace Tovrane

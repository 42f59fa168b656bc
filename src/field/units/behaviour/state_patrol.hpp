#pragma once

#include "field/units/behaviour/police_behaviour_state.hpp"

#include <optional>

namespace Tovrane {

/// Free for orders. Vehicles that patrol drive around the place where they became free.
class PoliceBehaviourStatePatrol final : public PoliceBehaviourState {
public:
    using PoliceBehaviourState::PoliceBehaviourState;

    std::string getName() const override { return "PATROL"; }
    void setActive() override;
    void behave() override;
    void allUnitsCalledTo(ReportBase& report) override;
    void collidesWith(Engine::Trigger& other) override;
    bool ReactToVision(ReportBase& report) override;

private:
    void nextPatrolPoint();

    /// Game seconds until the next patrol point is picked.
    float timeToThink_ = 1.f;
    /// None until the first step of the duty, since deployment may still move the unit.
    std::optional<Vec2> basePoint_;
};

}  // namespace Tovrane

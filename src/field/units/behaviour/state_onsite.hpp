#pragma once

#include "field/units/behaviour/police_behaviour_state.hpp"

namespace Tovrane {

/// Working at an incident. Orders are followed only if the squad may leave.
class PoliceBehaviourStateOnsite : public PoliceBehaviourState {
public:
    using PoliceBehaviourState::PoliceBehaviourState;

    std::string getName() const override { return "ONSITE"; }
    void setActive() override;
    void onNext() override;
    void behave() override;
    void goToPlace(Vec2 place) override;
    void goToReport(ReportBase& report) override;
    void goToBase(Vec2 position) override;
    void goToBase() override;
    bool ReactToVision(ReportBase&) override { return false; }

    /// A refusal is spoken on the radio.
    bool canLeaveReport();

protected:
    void enter();

private:
    bool leaveIfAllowed();
};

/// On site while a fight is going on.
class PoliceBehaviourStateFighting final : public PoliceBehaviourStateOnsite {
public:
    using PoliceBehaviourStateOnsite::PoliceBehaviourStateOnsite;

    std::string getName() const override { return "FIGHT"; }
    void setActive() override;
};

}  // namespace Tovrane

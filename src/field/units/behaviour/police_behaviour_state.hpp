#pragma once

#include "engine/vec2.hpp"

#include <string>

namespace Tovrane {

namespace Engine {
class Trigger;
}

class PoliceBase;
class PoliceBehaviourComponent;
class ReportBase;

/// One way for a unit to answer orders, contacts and sightings. The base gives the usual answers.
class PoliceBehaviourState {
public:
    explicit PoliceBehaviourState(PoliceBehaviourComponent& controller) : controller_(controller) {}
    PoliceBehaviourState(const PoliceBehaviourState&) = delete;
    PoliceBehaviourState& operator=(const PoliceBehaviourState&) = delete;
    virtual ~PoliceBehaviourState() = default;

    virtual std::string getName() const = 0;
    /// Makes this the current state.
    virtual void setActive();
    /// Runs when the state stops being current.
    virtual void onNext() {}
    /// One step per frame while game time advances.
    virtual void behave() {}

    virtual void allUnitsCalledTo(ReportBase& report);
    virtual void goToPlace(Vec2 place);
    virtual void goToReport(ReportBase& report);
    /// The player's order to go to the building at `position`.
    virtual void goToBase(Vec2 position);
    /// The unit's own return to the nearest building of its service, after work on site.
    virtual void goToBase();
    /// Kept for states that would react to the end of a trip or a runner's escape; none does.
    virtual void targetReached();
    virtual void targetRunsAway();

    virtual void collidesWith(Engine::Trigger& /*other*/) {}
    void stopCollideWith(Engine::Trigger& other);
    /// True when the unit reacted to the incident.
    virtual bool ReactToVision(ReportBase& report);

    /// False for units without a building in the city. Asking sends a fire plane off the map.
    bool canBackToBase();

protected:
    PoliceBase& unit() const;
    /// Searches `other` for one frame if it is a search sector.
    void isInSearchCollider(Engine::Trigger& other, bool patrolling);

    PoliceBehaviourComponent& controller_;
};

/// Out of service for the rest of the duty: deaf to everything.
class PoliceBehaviourStateOff final : public PoliceBehaviourState {
public:
    using PoliceBehaviourState::PoliceBehaviourState;

    std::string getName() const override { return "OFF"; }
    void allUnitsCalledTo(ReportBase&) override {}
    void goToPlace(Vec2) override {}
    void goToReport(ReportBase&) override {}
    void goToBase(Vec2) override {}
    void goToBase() override {}
    bool ReactToVision(ReportBase&) override { return false; }
};

}  // namespace Tovrane

#pragma once

#include "core/foundation/base_component.hpp"
#include "engine/trigger.hpp"

namespace Tovrane {

class PoliceBase;

/// Tells the unit's current state what the unit touches: its incident, a building, a search sector.
class PoliceCollider : public BaseComponent<PoliceBase> {
public:
    /// World units.
    static constexpr float kRadius = 0.5f;

    explicit PoliceCollider(PoliceBase& owner);

private:
    Engine::Sensor sensor_;
};

/// Offers the unit every incident that comes into sight, with its marker or a sector of its search, and
/// more looks while they stay: every contact in sight, of any kind, counts one timer down by the game time,
/// and the incident whose contact brings it to 0 gets the look.
class PoliceVision : public BaseComponent<PoliceBase> {
public:
    /// World units.
    static constexpr float kRadius = 6.f;

    explicit PoliceVision(PoliceBase& owner);

private:
    void keepLookingAt(Engine::Trigger& other);
    void onTrigger(Engine::Trigger& other);

    Engine::Sensor sensor_;
    /// Game seconds to the next look; one timer serves all markers in sight.
    float timeToDo_;
};

}  // namespace Tovrane

#pragma once

#include "incidents/events/scenario_event.hpp"

namespace Tovrane {

/// What both earthquakes do: the shock, and the damage that it leaves.
class ScenarioEventQuake : public ScenarioEvent {
protected:
    ScenarioEventQuake();

    /// Shakes the city, and turns its random incidents towards fires and collapses.
    static void strike();
    Routine reportDamage() const;
};

/// The campaign's earthquake. It strikes after the day's second call, and doubles the pace from then on.
class ScenarioEventSF final : public ScenarioEventQuake {
public:
    ScenarioEventSF();

    void iterate() override;

private:
    Routine timeline() override;

    bool init_ = true;
};

/// The free game's earthquake. It strikes early in the duty, and brings calls of its own.
class ScenarioEventEarthquake final : public ScenarioEventQuake {
public:
    ScenarioEventEarthquake();

    void loadEventConversations() override;

private:
    Routine timeline() override;
};

}  // namespace Tovrane

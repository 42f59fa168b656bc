#pragma once

#include "field/scene/event_element.hpp"

namespace Tovrane {

/// A countdown that runs its end actions once. It is nobody's work and does not hold the scene open.
class EventTimer final : public EventElement {
public:
    explicit EventTimer(EventScene* scene) : EventElement(scene) {}

    void iterate(float virtualTime) override;
    bool isResolved() const override { return timeLeft < 0 || !isActive; }
    /// The timer's text with the seconds left in it.
    std::string getName() const override;

    /// Game seconds.
    float timeLeft = 0;

private:
    float loggedSeconds_ = 0;
};

}  // namespace Tovrane

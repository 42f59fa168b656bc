#pragma once

namespace Tovrane {

class GameEvents;

/// A part of a map object that readies itself once, when its object has just been made.
class IInitializable {
public:
    virtual void Initialize() = 0;

protected:
    ~IInitializable() = default;
};

/// A listener of the duty's event bus. Whoever subscribes it also unsubscribes it.
class IEventSubscriber {
public:
    virtual void SubscribeToEvents(GameEvents& events) = 0;
    virtual void UnSubscribeFromEvents(GameEvents& events) = 0;

protected:
    ~IEventSubscriber() = default;
};

}  // namespace Tovrane

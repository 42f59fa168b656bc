#pragma once

#include <functional>
#include <vector>

#include "engine/scene_object.hpp"

namespace Tovrane::Engine {

/// An area on a scene object that others can touch: a circle, or an upright box.
class Trigger : public Part {
public:
    Trigger(SceneObject& owner, float circleRadius);
    Trigger(SceneObject& owner, Vec2 boxSize);
    ~Trigger() override;

    float radius = 0;  ///< of a circle
    Vec2 size;         ///< of a box; zero for a circle
    Vec2 offset;       ///< of the centre from the owner's position
    bool enabled = true;

    Vec2 centre() const { return sceneObject().position() + offset; }
    bool isLive() const { return enabled && sceneObject().isActive(); }

    /// Whether a circle that goes from `from` to `to` touches this area on its way.
    bool touches(Vec2 from, Vec2 to, float circleRadius) const;

    /// The owner as a `T`, or null when it is something else.
    template <class T>
    T* ownerAs() const {
        return dynamic_cast<T*>(&sceneObject());
    }
};

/// A circle on a scene object that notices the triggers of other objects, once per frame at any game speed.
/// It follows its owner's `travelTo` trail, so a fast mover cannot step over a trigger.
class Sensor : public Part {
public:
    Sensor(SceneObject& owner, float circleRadius);
    ~Sensor() override;

    float radius;
    bool enabled = true;

    /// In the first frame of a contact.
    std::function<void(Trigger&)> onEnter;
    /// In each further frame of it.
    std::function<void(Trigger&)> onStay;
    /// In the first frame after it. Not called for a trigger that has been destroyed.
    std::function<void(Trigger&)> onExit;

private:
    friend class Contacts;

    bool isLive() const { return enabled && sceneObject().isActive(); }
    bool reaches(const Trigger& trigger) const;

    std::vector<Ref<Trigger>> touching_;
};

/// The contact pass of a frame.
class Contacts {
public:
    /// Takes the snapshot of who touches what.
    void find();
    /// Calls the sensors' handlers, which may move or remove anything.
    void report();

private:
    friend class Sensor;
    friend class Trigger;

    struct Event {
        Ref<Sensor> sensor;
        Ref<Trigger> trigger;
        std::function<void(Trigger&)> Sensor::*handler;
    };

    std::vector<Sensor*> sensors_;
    std::vector<Trigger*> triggers_;
    std::vector<Event> events_;
};

}  // namespace Tovrane::Engine

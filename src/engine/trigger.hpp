#pragma once

#include <cstdint>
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

    /// The nearest of the owner and its parents that is a `T`, or null when none is.
    template <class T>
    T* ownerOrParentAs() const {
        for (SceneObject* object = &sceneObject(); object != nullptr; object = object->parent()) {
            if (T* found = dynamic_cast<T*>(object)) return found;
        }
        return nullptr;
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
    /// In the first frame after it, also when this sensor has been switched off or hidden meanwhile. Not
    /// called for a trigger that has been destroyed.
    std::function<void(Trigger&)> onExit;

private:
    friend class Contacts;

    bool isLive() const { return enabled && sceneObject().isActive(); }
    bool reaches(const Trigger& trigger) const;

    std::vector<Ref<Trigger>> touching_;
};

/// The contact pass of a frame. A sensor tries only the triggers whose bounds meet those of its way, and
/// finds and reports exactly what trying every trigger would, in the same order.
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

    /// A live trigger's bounds, a little wider than the area so that rounding cannot lose a touch.
    struct Bounds {
        float left, right, bottom, top;
        std::uint32_t trigger;  ///< its place in `triggers_`
    };

    void sortLiveTriggers();
    /// The places in `triggers_` of the live triggers that the sensor may touch, in ascending order.
    const std::vector<std::uint32_t>& triggersNear(const Sensor& sensor);

    std::vector<Sensor*> sensors_;
    std::vector<Trigger*> triggers_;
    std::vector<Event> events_;

    // Rebuilt every frame; kept to spare the allocations.
    std::vector<Bounds> byLeft_;            ///< the live triggers of bounded extent, by their left side
    float widest_ = 0;                      ///< of those bounds
    std::vector<std::uint32_t> unbounded_;  ///< live triggers that every sensor tries, in ascending order
    std::vector<std::uint32_t> allLive_;    ///< for a sensor whose way has no bounds
    std::vector<std::uint32_t> near_;       ///< what `triggersNear` returns
    std::vector<Ref<Trigger>> before_;      ///< a sensor's contacts of the last frame
    std::vector<Event> reporting_;
};

}  // namespace Tovrane::Engine

#pragma once

#include "engine/scene_object.hpp"

namespace Tovrane {

class BaseFollower;

/// An actor of the map, which can move about: a unit or an incident's marker.
class BaseLivingThing : public Engine::SceneObject {
public:
    /// The part that moves the actor. A unit has none until it is given its vehicle.
    virtual BaseFollower* Follower() = 0;
};

}  // namespace Tovrane

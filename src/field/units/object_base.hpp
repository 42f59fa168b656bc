#pragma once

#include "core/foundation/base_component.hpp"
#include "engine/scene_object.hpp"
#include "engine/trigger.hpp"

#include <memory>
#include <optional>
#include <string>

namespace Tovrane {

class InfrastructureInst;
class ObjectBase;

class ObjectInput : public BaseComponent<ObjectBase> {
public:
    using BaseComponent::BaseComponent;

    /// A press on the building. The second of a double click sends the selected unit there.
    void pressed();
    /// A tap on the building sends the selected unit there at once, during a duty.
    void Tapped();

private:
    std::optional<double> previousClickTime_;
};

/// An owned building on the map. Units hand their prisoners and patients over here.
class ObjectBase : public Engine::SceneObject {
public:
    static constexpr const char* kTemplate = "ObjectBase";
    /// World units.
    static constexpr float kContactRadius = 1.f;

    /// During deployment this also makes the building the squad's home place.
    void sendSelectedUnitHere();
    /// The building's name and kind, for the log.
    std::string toString() const;

    std::shared_ptr<InfrastructureInst> infrastructure;
    /// The picture of the building's type.
    std::string icon;
    bool pinShown = true;
    ObjectInput input{*this};

private:
    Engine::Trigger trigger_{*this, kContactRadius};
};

}  // namespace Tovrane

#include "field/units/police_senses.hpp"

#include "core/duty/game_manager.hpp"
#include "field/units/police_base.hpp"
#include "incidents/report_base.hpp"

namespace Tovrane {

namespace {
constexpr float kTimeBetweenLooks = 1.f;  // game seconds
}

PoliceCollider::PoliceCollider(PoliceBase& owner) : BaseComponent(owner), sensor_(owner, kRadius) {
    const auto touch = [&owner](Engine::Trigger& other) { owner.behaviour.getState().collidesWith(other); };
    sensor_.onEnter = touch;
    sensor_.onStay = touch;
    sensor_.onExit = [&owner](Engine::Trigger& other) { owner.behaviour.getState().stopCollideWith(other); };
}

PoliceVision::PoliceVision(PoliceBase& owner)
    : BaseComponent(owner), sensor_(owner, kRadius), timeToDo_(kTimeBetweenLooks) {
    sensor_.onEnter = [this](Engine::Trigger& other) { onTrigger(other); };
    sensor_.onStay = [this](Engine::Trigger& other) { keepLookingAt(other); };
}

// Buildings and search sectors in sight count the timer down too, though only an incident gets the look.
void PoliceVision::keepLookingAt(Engine::Trigger& other) {
    timeToDo_ -= GameManager::instance->getGameTimeDelta();
    if (timeToDo_ <= 0.f) {
        timeToDo_ = kTimeBetweenLooks;
        onTrigger(other);
    }
}

// A search's sectors belong to its marker: seeing one is seeing the search.
void PoliceVision::onTrigger(Engine::Trigger& other) {
    if (auto* report = other.ownerOrParentAs<ReportBase>()) {
        BaseObject().ReactToVision(*report);
    }
}

}  // namespace Tovrane

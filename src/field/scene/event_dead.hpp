#pragma once

#include "field/scene/event_person.hpp"

namespace Tovrane {

/// A body to be reported. It stays in the scene afterwards, and nothing can hurt it any more.
class EventDead final : public EventPerson {
public:
    EventDead(EventScene* scene, const std::shared_ptr<PersonDetails>& personDetails);

    bool resolve(MemberBehavior& member) override;
    bool isResolved() const override { return timeToResolve <= 0; }
    std::string getCode() const override;
    void notifyInjuried() override {}
    void die() override {}
};

}  // namespace Tovrane

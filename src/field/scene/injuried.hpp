#pragma once

#include "field/scene/event_person.hpp"

namespace Tovrane {

/// A casualty. A light injury only needs first aid; a heavy one bleeds until treated and goes to hospital.
class Injuried : public EventPerson {
public:
    Injuried(EventScene* scene, std::shared_ptr<PersonDetails> personDetails);

    void iterate(float virtualTime) override;
    void startResolveBy(TeamMember& member) override;
    bool resolve(MemberBehavior& member) override;
    bool isResolved() const override { return timeToResolve <= 0; }
    std::string getCode() const override;
    std::string getName() const override;
    /// First aid given.
    void addReportEntry() override;
    void notifyInjuried() override {}
    std::string getPersonTypeCode() const override;

    bool isHeavy() const { return hpChange != 0; }

    /// Hit points per game second while nobody treats the person; 0 is a light injury.
    float hpChange = 0;

private:
    static constexpr float kHitFlashInterval = 1.f;  // game seconds

    float timeToFlash_ = kHitFlashInterval;
};

/// A treated heavy casualty who waits for a unit with a free place.
class InjuriedToHospital final : public Injuried {
public:
    InjuriedToHospital(EventScene* scene, std::shared_ptr<PersonDetails> personDetails);

    void iterate(float /*virtualTime*/) override {}
    bool resolve(MemberBehavior& member) override;
    bool isResolved() const override { return taken; }
    std::string getCode() const override;
    std::string getName() const override;
    void addReportEntry() override {}

    bool taken = false;
};

}  // namespace Tovrane

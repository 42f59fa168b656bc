#pragma once

#include "field/scene/event_element.hpp"

namespace Tovrane {

/// A fire, which may grow and burns those who fight it, or a harmless technical job.
class FireJob final : public EventElement {
public:
    FireJob(EventScene* scene, bool isTechnical);

    void iterate(float virtualTime) override;
    void startResolveBy(TeamMember& member) override;
    bool resolve(MemberBehavior& member) override;
    bool isResolved() const override { return work <= 0; }
    std::string getCode() const override;
    std::string getName() const override;

    bool isTechnical;
    /// Game seconds for one member of efficiency 1.
    float work = 100;
    /// Growth of the work per game second.
    float workChange = 0;
    /// Game seconds to the next chance of a burn.
    float timeToHurt = 30;

private:
    void burnSomebody();
};

}  // namespace Tovrane

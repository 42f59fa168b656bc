/*
 * A body on site that members work on until its time is used up and it goes into the report; one
 * created without a known person gets a random age group.
 */
#include "field/scene/event_dead.hpp"

#include "core/model/person_details.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/random.hpp"
#include "field/scene/element_codes.hpp"

namespace Tovrane {
namespace {

constexpr float kOddsAgainstEachAge = 0.7f;

}

EventDead::EventDead(EventScene* scene, const std::shared_ptr<PersonDetails>& personDetails)
    : EventPerson(scene, personDetails) {
    setIconOverlay("Icons/OnSite/on_site_dead", false);
    typeName = WendraxManager::Get("ee.dead");
    personTypeCode = "Dead";
    // A known person keeps their own appearance.
    if (personDetails) return;
    // With even draws from 0 to 1, 30% become old, 21% (0.7 × 0.3) children, and 49% stay as they
    // are.
    if (Engine::random().value() > kOddsAgainstEachAge) {
        appearance->type = "Old";
    } else if (Engine::random().value() > kOddsAgainstEachAge) {
        appearance->type = "Children";
    }
}

bool EventDead::resolve(MemberBehavior& member) {
    timeToResolve -= workThisFrame(member);
    if (isResolved()) addReportLine("afterActionReport.reported_dead", getName());
    return isResolved();
}

std::string EventDead::getCode() const {
    return ElementCode::kDead;
}

}  // namespace Tovrane

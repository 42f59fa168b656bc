/*
 * Takes a casualty from bleeding through first aid to transport. While nobody treats the person,
 * iterate applies the loss of hit points, and it calls die when none are left; resolve wears the
 * treatment time down by each member's work. First aid finishes a light case. A heavy one is
 * loaded into the member's unit if that has a free place, and is otherwise replaced by a second
 * element, which stays until a unit can take it.
 */
#include "field/scene/injuried.hpp"

#include "core/model/fighter.hpp"
#include "core/model/level_data.hpp"
#include "core/model/person_details.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/log.hpp"
#include "field/scene/element_codes.hpp"
#include "field/scene/member_behavior.hpp"
#include "field/scene/on_site_view.hpp"
#include "field/units/police_base.hpp"

namespace Tovrane {
namespace {

constexpr const char* kTreatmentOverlay = "Icons/OnSite/on_site_medical";

}  // namespace

Injuried::Injuried(EventScene* scene, std::shared_ptr<PersonDetails> personDetails)
    : EventPerson(scene, std::move(personDetails)) {
    setIconOverlay("Icons/OnSite/on_site_bleeds", true);
    personTypeCode = "Injured";
}

void Injuried::iterate(float virtualTime) {
    timeToFlash_ -= virtualTime;
    // The countdown goes on without an icon, so the first flash can come in the first step that
    // has one.
    if (iconObject && timeToFlash_ < 0 && hpChange < 0) {
        timeToFlash_ = kHitFlashInterval;
        iconObject->showDamage(hpChange);
    }
    // One listed resolver is enough to stop the bleeding. At -0.5 per second, 20 untreated seconds
    // cost 10 hit points.
    if (resolvers.empty()) fighter->healthPoints += hpChange * virtualTime;
    if (fighter->healthPoints <= 0) die();
}

void Injuried::startResolveBy(TeamMember& member) {
    EventPerson::startResolveBy(member);
    Log::info("INJURED IS BEEING RESOLVED!");
    setIconOverlay(kTreatmentOverlay, true);
}

bool Injuried::resolve(MemberBehavior& member) {
    timeToResolve -= workThisFrame(member);
    if (!isResolved()) return false;
    ++LevelData::require().statistics.firstAidGiven;
    setIconOverlay(kTreatmentOverlay, false);
    addReportEntry();
    // A light injury needs no transport. Returning true lets MemberBehavior::work go on to the end
    // actions.
    if (!isHeavy()) return true;
    if (member.unit().hasFreeMedicalPlace()) {
        member.unit().takeInjuried(sharedAs<Injuried>());
    } else {
        member.tellOnRadio("medical", MemberBehavior::kRequestSeconds, true, "", true);
        replaceWith(std::make_shared<InjuriedToHospital>(scene, appearance));
    }
    return true;
}

void Injuried::addReportEntry() {
    addReportLine("afterActionReport.first_aid", appearance->name);
}

std::string Injuried::getCode() const {
    return isHeavy() ? ElementCode::kInjuredHeavy : ElementCode::kInjured;
}

std::string Injuried::getName() const {
    if (!text.empty()) return text;
    return appearance->name + " " + WendraxManager::Get(isHeavy() ? "ee.heavyinjured" : "ee.injured");
}

std::string Injuried::getPersonTypeCode() const {
    return hpChange < 0 ? "HeavyInjured" : personTypeCode;
}

InjuriedToHospital::InjuriedToHospital(EventScene* scene, std::shared_ptr<PersonDetails> personDetails)
    : Injuried(scene, std::move(personDetails)) {
    typeName = WendraxManager::Get("ee.needmedt");
    setIconOverlay("Icons/OnSite/on_site_tohospital", false);
    // hpChange starts at 0 in this new object, so getPersonTypeCode returns this empty code and
    // not the one set by the base constructor.
    personTypeCode.clear();
}

// Without a free place this returns false and the member keeps the target, so the attempt is
// repeated in each working step. Treatment time plays no part here, since isResolved reads only
// the taken flag.
bool InjuriedToHospital::resolve(MemberBehavior& member) {
    if (member.unit().hasFreeMedicalPlace()) {
        member.unit().takeInjuried(sharedAs<Injuried>());
        taken = true;
    }
    return taken;
}

std::string InjuriedToHospital::getCode() const {
    return ElementCode::kInjuredToHospital;
}

std::string InjuriedToHospital::getName() const {
    return (text.empty() ? appearance->name : text) + " " + typeName;
}

}  // namespace Tovrane

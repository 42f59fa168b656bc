/*
 * Treats a fire or a technical job as one pool of work that time can raise and squad members wear
 * down. Each step iterate applies the growth and, for a fire, counts down to the next chance of a
 * burn. resolve subtracts a member's share and, once nothing is left, writes the report line and
 * takes the element off the scene. The flag given at construction selects the icons, texts and
 * code, and whether anybody can be burnt.
 */
#include "field/scene/fire_job.hpp"

#include <algorithm>

#include "core/model/fighter.hpp"
#include "core/model/team_member.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "field/scene/element_codes.hpp"
#include "field/scene/event_scene.hpp"

namespace Tovrane {
namespace {

constexpr float kMostWork = 1000.f;
constexpr int kShortestBurnInterval = 20;  // game seconds
constexpr int kLongestBurnInterval = 29;
constexpr int kLightestBurn = 5;  // hit points
constexpr int kWorstBurn = 15;

}  // namespace

FireJob::FireJob(EventScene* scene, bool isTechnical) : EventElement(scene), isTechnical(isTechnical) {
    iconName = isTechnical ? "Icons/OnSite/on_site_tech" : "Icons/OnSite/on_site_fire";
    typeName = WendraxManager::Get(isTechnical ? "ee.obstacle" : "ee.fire");
}

void FireJob::iterate(float virtualTime) {
    // A fire of 100 that grows by 2 per second stands at 120 after ten seconds; the cap stops it
    // at 1000.
    work = std::min(work + workChange * virtualTime, kMostWork);
    timeToHurt -= virtualTime;
    if (timeToHurt < 0 && !isTechnical) {
        timeToHurt =
            static_cast<float>(Engine::random().between(kShortestBurnInterval, kLongestBurnInterval));
        burnSomebody();
    }
}

void FireJob::burnSomebody() {
    // With nobody at the fire there is no one to pick. The interval has already restarted, so the
    // next chance is a full interval away.
    if (resolvers.empty()) return;
    Log::warning("Fire hurts someone...");
    // Held here because a bad burn takes the member out of the squad.
    const auto victim = Engine::random().pick(resolvers)->shared_from_this();
    // The higher the resistance, the fewer random draws exceed it, and a draw that does not exceed
    // it leaves the victim unhurt.
    if (victim->getFireResistance() < Engine::random().value()) {
        victim->fighter->changeHPBy(-static_cast<float>(Engine::random().between(kLightestBurn, kWorstBurn)));
    }
}

void FireJob::startResolveBy(TeamMember& member) {
    EventElement::startResolveBy(member);
    Log::info(isTechnical ? "TECHJOB IS BEEING RESOLVED!" : "FIREJOB IS BEEING RESOLVED!");
    setIconOverlay(isTechnical ? "Icons/OnSite/on_site_techwork" : "Icons/OnSite/on_site_ext", true);
}

bool FireJob::resolve(MemberBehavior& member) {
    work -= workThisFrame(member);
    timeToResolve = work;
    if (!isResolved()) return false;
    addReportLine(isTechnical ? "afterActionReport.fixed" : "afterActionReport.extinguished", getName());
    // This comes last because the scene gives the element up here. MemberBehavior::work holds its
    // own shared pointer, so the end actions can still run afterwards.
    scene->removeElement(*this);
    return true;
}

std::string FireJob::getCode() const {
    return isTechnical ? ElementCode::kTech : ElementCode::kFire;
}

std::string FireJob::getName() const {
    return text.empty() ? typeName : fmt::format("{} ({})", text, typeName);
}

}  // namespace Tovrane

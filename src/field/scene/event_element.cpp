/*
 * Gives scene elements their common behaviour: who is working on one, what its tooltip says,
 * whether its icon shows and how one element takes another's place. A timer or blocker is kept as
 * an id and looked up in the scene at each use, so the link follows a replacement that takes over
 * the same id. resolve, getCode and addReportEntry are fallbacks here, for kinds that do not
 * override them.
 */
#include "field/scene/event_element.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/duty/game_manager.hpp"
#include "core/model/team_member.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/log.hpp"
#include "field/scene/element_codes.hpp"
#include "field/scene/event_scene.hpp"
#include "field/scene/event_timer.hpp"
#include "field/scene/member_behavior.hpp"
#include "field/scene/on_site_view.hpp"
#include "incidents/calls/on_end_parser.hpp"
#include "incidents/report_instance.hpp"

namespace Tovrane {

OnSiteElementUI* EventElement::getRelatedElem() const {
    return resolvers.empty() ? nullptr : resolvers.back()->getOnSiteElement();
}

void EventElement::tryToResolve(EventElement& /*element*/) {
    throw std::logic_error("an element of a scene takes no orders");
}

void EventElement::executeActionsOnEnd() {
    OnEndParser::executeSceneActions(actionOnEnd, *scene);
    scene->reportInstance->addReportEntryByID(addToAAR);
}

void EventElement::startResolveBy(TeamMember& member) {
    // A member who starts again is not listed twice and keeps the earlier place.
    if (std::ranges::find(resolvers, &member) == resolvers.end()) resolvers.push_back(&member);
}

void EventElement::stopResolveBy(TeamMember& member) {
    std::erase(resolvers, &member);
}

bool EventElement::resolve(MemberBehavior& /*member*/) {
    Log::error("default resolve!");
    return false;
}

std::string EventElement::getCode() const {
    return ElementCode::kUndefined;
}

std::string EventElement::getTooltipDesc() const {
    std::string tooltip = getName() + "\n";
    if (const auto timer = getTimer()) tooltip += timer->getName() + "\n";
    if (const auto blocker = getBlockingElement()) {
        tooltip += WendraxManager::Get("ee.blockedby", blocker->getName()) + "\n";
    }
    if (isResolved()) {
        tooltip += WendraxManager::Get("ee.resolved");
    } else if (!resolvers.empty()) {
        tooltip += WendraxManager::Get("ee.resolvedin", wholeSeconds(timeToResolve)) + "\n";
    }
    return tooltip;
}

void EventElement::setActive(bool active) {
    isActive = active;
    IOnSitePanel* panel = scene->onSitePanel();
    if (!panel) return;
    // The icon checks make a repeated call harmless: an element that has its icon is not added
    // again, and one without is not removed. The flag above is set even while no panel exists.
    if (active && !iconObject && scene->reportBase) {
        panel->addElement(*this);
    } else if (!active && iconObject) {
        panel->removeElement(*this);
    }
}

void EventElement::setTimer(const std::string& timerId) {
    eventTimerID = timerId;
}

std::shared_ptr<EventTimer> EventElement::getTimer() const {
    if (eventTimerID.empty()) return nullptr;
    // The cast also gives null when the id belongs to an element that is not a timer.
    return std::dynamic_pointer_cast<EventTimer>(scene->getElement(eventTimerID));
}

std::shared_ptr<EventElement> EventElement::getBlockingElement() const {
    if (blockedByID.empty()) return nullptr;
    auto blocker = scene->getElement(blockedByID);
    // A blocker counts only while it is active and unresolved, so the tooltip's "blocked by" line
    // goes away once it is dealt with.
    return blocker && blocker->isActive && !blocker->isResolved() ? blocker : nullptr;
}

void EventElement::setIconOverlay(const std::string& imageId, bool blink) {
    iconOverlayId = imageId;
    iconBlink = blink;
}

void EventElement::addReportEntry() {
    scene->reportInstance->addReportEntry("DEFAULT ENTRY!?");
    Log::error("DEFAULT ENTRY!");
}

void EventElement::addReportLine(const std::string& key, const std::string& name) const {
    scene->reportInstance->addReportEntry(WendraxManager::Get(key, name));
}

void EventElement::replaceWith(const std::shared_ptr<EventElement>& successor) {
    const auto self = shared_from_this();  // the scene may be the only owner
    // The old element has to go first, because addElement refuses an id that is still taken. The
    // id is read after the removal, which is why self must live until then.
    scene->removeElement(*this);
    scene->addElement(id, successor);
}

// 12.9 becomes "12", where formatting alone would round it to "13"; -0.4 is cut to -0 and comes
// out as "0".
std::string EventElement::wholeSeconds(float seconds) {
    // Adding zero turns the -0 of a countdown that has just run out into 0.
    return fmt::format("{:.0f}", std::trunc(seconds) + 0.f);
}

float EventElement::workThisFrame(const MemberBehavior& member) const {
    // At efficiency 1.5, a frame of 0.02 game seconds does 0.03 seconds of work.
    return member.getEfficiencyFor(*this) * GameManager::instance->getGameTimeDelta();
}

}  // namespace Tovrane

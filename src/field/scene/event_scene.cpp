/*
 * Runs one incident from the arrival of squads to its end. addSquad brings a squad in, iterate
 * gives the active elements and then the members on site their turn, and checkResolved closes the
 * incident when no active element except timers is still open. resolve then credits the squad that
 * came first and sends the squads away. Elements and squads may disappear during these steps, so
 * the loops in iterate and removeAll walk copies.
 */
#include "field/scene/event_scene.hpp"

#include <algorithm>

#include "core/duty/game_manager.hpp"
#include "core/duty/screens/incident_window.hpp"
#include "core/duty/screens/tutorial.hpp"
#include "core/model/fighter.hpp"
#include "core/model/police_squad.hpp"
#include "core/model/team_member.hpp"
#include "core/services/wendrax_manager.hpp"
#include "field/scene/event_criminal.hpp"
#include "field/scene/event_timer.hpp"
#include "field/scene/fire_job.hpp"
#include "field/scene/member_behavior.hpp"
#include "field/scene/on_site_view.hpp"
#include "field/units/police_base.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"
#include "incidents/report_type.hpp"
#include "incidents/search/search_element.hpp"

namespace Tovrane {
namespace {

// Added once per arriving squad, so three squads bring 720 seconds in all, unless the scene has a
// search job.
constexpr float kReactionBonusOnArrival = 240.f;  // game seconds

// Finds derived kinds too, leaves out inactive elements and keeps the scene's order.
template <class Kind>
std::vector<std::shared_ptr<Kind>> activeOfKind(const EventScene& scene) {
    std::vector<std::shared_ptr<Kind>> found;
    for (const auto& element : scene.getElements()) {
        if (auto ofKind = std::dynamic_pointer_cast<Kind>(element); ofKind && element->isActive) {
            found.push_back(std::move(ofKind));
        }
    }
    return found;
}

}  // namespace

void EventScene::addElement(const std::string& id, const std::shared_ptr<EventElement>& element) {
    // add receives no id of its own, so the element must carry it beforehand. The panel hears of
    // the element only if it was really added.
    element->id = id;
    const bool added = elements.add(element);
    reportInstance->refreshIcon();
    if (IOnSitePanel* panel = onSitePanel(); panel && added) panel->addElement(*element);
}

void EventScene::removeElement(EventElement& element) {
    // Makes a second removal do nothing, for instance after the element has already been replaced.
    if (!holds(element)) return;
    // The scene may hold the last reference, and the panel still needs the element below.
    const auto leaving = element.shared_from_this();
    elements.remove(element);
    leaving->resolvers.clear();
    reportInstance->refreshIcon();
    if (IOnSitePanel* panel = onSitePanel()) panel->removeElement(*leaving);
}

std::vector<std::shared_ptr<TeamMember>> EventScene::getMembers() const {
    std::vector<std::shared_ptr<TeamMember>> members;
    for (const auto& squad : squadsOnSite) {
        members.insert(members.end(), squad->members.begin(), squad->members.end());
    }
    return members;
}

bool EventScene::isOnSite(const TeamMember& member) const {
    // A member without a squad has a null assignedTo, which matches no squad on site.
    return std::ranges::any_of(squadsOnSite,
                               [&](const auto& squad) { return squad.get() == member.assignedTo; });
}

bool EventScene::isSearchMarker() const {
    return reportInstance->isKind(ReportKind::kMarker);
}

std::vector<std::shared_ptr<EventCriminal>> EventScene::getCriminals() const {
    auto suspects = activeOfKind<EventCriminal>(*this);
    // Suspects in chains derive from EventCriminal, so activeOfKind has collected them too.
    std::erase_if(suspects, [](const auto& suspect) {
        return dynamic_cast<const EventCriminalInChains*>(suspect.get()) != nullptr;
    });
    return suspects;
}

std::vector<std::shared_ptr<EventCriminal>> EventScene::getFightingCriminals() const {
    auto suspects = getCriminals();
    // Suspects whose hit points are exactly at the limit are dropped as well.
    std::erase_if(suspects, [](const auto& suspect) {
        return suspect->state != EventCriminal::CRIMINAL_STATES::FIGHTING ||
               suspect->getHealthPoints() <= Fighter::kInjuredBelow;
    });
    return suspects;
}

std::vector<std::shared_ptr<FireJob>> EventScene::getFirejobs() const {
    return activeOfKind<FireJob>(*this);
}

IOnSitePanel* EventScene::onSitePanel() const {
    return reportInstance && reportInstance->reportWindow ? reportInstance->reportWindow->onSitePanel()
                                                          : nullptr;
}

void EventScene::iterate(float virtualTime) {
    // A frame in which no game time passes leaves elements and members alone.
    if (virtualTime == 0) return;
    // Any step may replace elements, send squads away or end the incident: walk copies, and pass over
    // whatever has gone by the time its turn comes.
    const auto self = shared_from_this();
    for (const auto& element : getElements()) {
        if (element->isActive && holds(*element)) element->iterate(virtualTime);
    }
    // The members are collected only after the elements have had their turn, so a squad that an
    // element has sent away is not in the list. The check in the loop covers those who leave
    // during it.
    for (const auto& member : getMembers()) {
        if (isOnSite(*member)) member->getBehavior()->iterate(virtualTime);
    }
}

void EventScene::addSquad(const std::shared_ptr<PoliceSquad>& squad) {
    tutorial().notifyAction(TUTORIALACTION::UNITARRIVE);
    // The squad is entered before its members are initiated, so isOnSite already holds for them.
    squadsOnSite.push_back(squad);
    reportBase->addResolvingPatrolUI(*squad->uiElement);
    // The unit moves from the teams on their way to those at work.
    std::erase(reportBase->assignedTeams, squad->uiElement);
    extendReactionTime();
    for (const auto& member : squad->members) member->getBehavior()->initiate(*this);
    // No suspect is passed, because the fight began before this squad came.
    if (fightOnGoing) joinFight(*squad, nullptr);
    // If nothing is left to do, the incident ends on arrival. Any member can stand for the unit
    // here, but an empty squad has none.
    if (!squad->members.empty()) checkResolved(*squad->members.front());
    tutorial().notifyAction(TUTORIALACTION::SEND_UNIT_TO_MARKER);
}

// Arriving at a search gives the time that the search takes instead of the fixed bonus. With 300
// seconds of search work, both the marker and the searched incident gain 300, so the latter does
// not run out while it is being looked for.
void EventScene::extendReactionTime() {
    const auto search = isSearchMarker() ? SearchElement::of(*this) : nullptr;
    if (!search) {
        reportInstance->timeLeftToReact += kReactionBonusOnArrival;
        return;
    }
    reportInstance->timeLeftToReact += search->work;
    if (search->searchedReport) search->searchedReport->reportInstance->timeLeftToReact += search->work;
}

void EventScene::removeSquad(const std::shared_ptr<PoliceSquad>& squad) {
    // The argument may be the very entry that is erased.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const auto leaving = squad;
    // The members leave only if the squad had really arrived. The steps after this block run in
    // either case and release the unit itself.
    if (std::erase(squadsOnSite, leaving) > 0) {
        if (IOnSitePanel* panel = onSitePanel()) panel->removeSquad(*leaving);
        for (const auto& member : leaving->members) member->getBehavior()->leaveReport();
    }
    if (reportBase) reportBase->removeResolvingPatrolUI(*leaving->uiElement);
    leaving->uiElement->reportFinished();
}

void EventScene::removeAll() {
    // removeSquad erases from squadsOnSite, which would invalidate a loop over the list itself.
    for (const auto& squad : std::vector(squadsOnSite)) removeSquad(squad);
}

void EventScene::checkResolved(TeamMember& member) {
    // Somebody who has just gone down has no unit to send; the others on site will notice the end.
    if (!member.assignedTo || !isResolved()) return;
    PoliceBase& unit = member.getBehavior()->unit();
    // A unit with cargo heads for its base and one without goes back on patrol. Both happen before
    // resolve takes the squads off the scene.
    if (!unit.hasCargo()) {
        unit.behaviour.statePatrol.setActive();
    } else {
        unit.behaviour.behaviourState->goToBase();
    }
    resolve();
}

bool EventScene::isResolved() const {
    // A conversation that is still running may yet matter, so it keeps even a scene without
    // elements open. Otherwise an empty scene counts as resolved, and so does one with only timers
    // or inactive elements left.
    if (reportInstance->isRollingConversation()) return false;
    return std::ranges::none_of(getElements(), [](const auto& element) {
        return element->isActive && !element->isResolved() && !dynamic_cast<const EventTimer*>(element.get());
    });
}

void EventScene::resolve() {
    // With nobody there to take the credit, it stays open for the next squad to close.
    if (!GameManager::instance->dutyMode || resolved || squadsOnSite.empty()) return;
    // Set before the other steps, so that a call that comes back here while the squads are leaving
    // returns at once.
    resolved = true;
    const auto incident = reportInstance->shared_from_this();  // it is about to leave the map
    incident->addReportEntry(WendraxManager::Get("afterActionReport.successfully_resolved"));
    // Read now, because resolveMarker can send the squads on to the searched incident.
    const Ref<PoliceBase> credited = squadsOnSite.front()->uiElement;
    if (isSearchMarker()) {
        resolveMarker();
        // A marker without a conversation ends here and credits nobody. One that has a
        // conversation is closed like an ordinary incident.
        if (!incident->conversation) {
            GameManager::instance->destroyReportWithoutStats(incident);
            return;
        }
    }
    reportBase->resolvedBy(credited);
    removeAll();
}

void EventScene::resolveMarker() {
    const auto search = SearchElement::of(*this);
    if (!search) return;
    removeElement(*search);
    for (const auto& squad : std::vector(squadsOnSite)) {
        // The searched incident may be off the map by now; the squads then get no new destination
        // here.
        if (ReportBase::isOnMap(search->searchedReport)) {
            squad->uiElement->GoToReport(*search->searchedReport);
        }
    }
}

}  // namespace Tovrane

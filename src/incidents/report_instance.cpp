/*
 * Carries an incident from its reaction timer or the player's choice to its booked outcome, and
 * looks after its icon, window and report text on the way. Timing out, fleeing and being ignored
 * each set the outcome and turn the worth into a loss before the GameManager books the failure.
 * Ignoring a search also has to settle its other half, so that the pair is not booked twice.
 * Scene, marker, call and window may each be absent, and most methods test for the ones they use.
 */
#include "incidents/report_instance.hpp"

#include "core/duty/game_manager.hpp"
#include "core/duty/screens/duty_screen.hpp"
#include "core/duty/screens/incident_window.hpp"
#include "core/duty/screens/tutorial.hpp"
#include "core/model/level_data.hpp"
#include "core/services/wendrax_manager.hpp"
#include "field/scene/event_criminal.hpp"
#include "field/scene/event_dead.hpp"
#include "field/scene/event_scene.hpp"
#include "field/scene/fire_job.hpp"
#include "field/scene/injuried.hpp"
#include "field/units/police_base.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/talk_details_panel.hpp"
#include "incidents/report_base.hpp"
#include "incidents/search/search_element.hpp"

#include <algorithm>

namespace Tovrane {

// The parameter has been moved from, so the other members read the type through ofType, which must
// stay declared before them. The peak starts at 0 or more: an effect of -5 gives a worth of -5 and
// a peak of 0.
ReportInstance::ReportInstance(std::shared_ptr<ReportType> reportType)
    : ofType(std::move(reportType)),
      timeLeftToReact(ofType->timeToReact),
      finalOpinion(static_cast<float>(ofType->opinionEffect)),
      finalOpinionEver(std::max(0.f, finalOpinion)) {}

Ref<ReportBase> ReportInstance::marker() const {
    return eventScene && ReportBase::isOnMap(eventScene->reportBase) ? eventScene->reportBase : nullptr;
}

bool ReportInstance::isRollingConversation() const {
    return conversation && conversation->rolling;
}

void ReportInstance::iterate(float f) {
    // During the tutorial the time stands still, except while its search part is enabled.
    if (!tutorial().isRolling() || tutorial().searchTutorialEnabled) timeLeftToReact -= f;
    if (timeLeftToReact <= 0) timeOut();
}

void ReportInstance::timeOut() {
    // Of a search that nobody phoned in, only the hidden half counts.
    if (!isKind(ReportKind::kMarker) || conversation) {
        addReportEntry(WendraxManager::Get("afterActionReport.no_action"));
        wayResolved = ResolveType::TIMEOUT;
        fail();
    }
    // Reached in both cases; for the visible half of a search that nobody phoned in, this is all
    // that happens.
    GameManager::instance->destroyReportWithoutStats(shared_from_this());
}

// Run this once per incident. It overwrites the worth from which the loss is derived: at
// difficulty 1 a worth of 10 becomes -20, and a second run would make that a gain of 20, unless a
// call has set the ignore opinion.
void ReportInstance::fail() {
    finalOpinion = getIgnoreOpinion();
    GameManager::instance->FailReport(shared_from_this());
}

// The flag is needed because a call may set 0, which means that ignoring costs nothing.
float ReportInstance::getBaseIgnoreOpinion() const {
    return onIgnoreOpinionSet ? onIgnoreOpinion : -finalOpinion;
}

// At difficulty 2 a base of -10 becomes -30, while a base of 4 stays 4.
float ReportInstance::getIgnoreOpinion() const {
    const float base = getBaseIgnoreOpinion();
    return base < 0 ? base * (LevelData::require().difficulty + 1) : base;
}

void ReportInstance::setBiggerFinalOpinionEVER() {
    finalOpinionEver = std::max(finalOpinionEver, finalOpinion);
}

void ReportInstance::addReportEntry(const std::string& v) {
    afterActionReport += v + '\n';
}

// An empty id is skipped silently; an unknown one is logged and adds nothing.
void ReportInstance::addReportEntryByID(const std::string& id) {
    if (id.empty()) return;
    if (const AARElement* entry = AARspecials.find(id)) {
        addReportEntry("<color=#ff7777ff>" + entry->text + "</color>");
    } else {
        Log::error("wrong AAR id: {}", id);
    }
}

std::string ReportInstance::getReport() const {
    return afterActionReport.empty() ? WendraxManager::Get("statistics.duty.unavailable") : afterActionReport;
}

// The icon is kept once chosen, so a change on site shows after refreshIcon() has run.
std::string ReportInstance::getIcon() {
    return currentIcon.empty() ? refreshIcon() : currentIcon;
}

std::string ReportInstance::refreshIcon() {
    if (!eventScene) return {};
    const EventScene& scene = *eventScene;
    // The dead count for both of the first two services, so one body alone asks for the pair.
    const bool dead = scene.countType<EventDead>() > 0;
    currentIcon = serviceIcon(dead || scene.countType<EventCriminal>() > 0,
                              dead || scene.countType<Injuried>() > 0, scene.countType<FireJob>() > 0);
    if (currentIcon.empty()) currentIcon = "Icons/Reports/call";
    if (const auto pin = marker()) pin->visual.icon = currentIcon;
    return currentIcon;
}

bool ReportInstance::isWindowShown() const {
    return reportWindow && reportWindow->isActive();
}

Ref<TalkDetailsPanel> ReportInstance::talkPanel() const {
    return reportWindow ? reportWindow->talkPanel() : nullptr;
}

void ReportInstance::showReportWindow() {
    if (reportWindow) {
        reportWindow->showAdequate();
    } else {
        reportWindow = GameManager::instance->spawnIncidentWindow();
        reportWindow->makeMainFrame(shared_from_this());
    }
}

void ReportInstance::hideReportWindow() {
    if (!reportWindow) return;
    // Asked before the window is switched off, or the tutorial would not hear of the closing.
    if (isWindowShown()) tutorial().notifyAction(TUTORIALACTION::REPORTOFF);
    if (const auto call = talkPanel()) call->putOnHold();
    reportWindow->setActive(false);
    if (conversation) dutyScreen().showHUD();
    isConversationClosed = true;
}

void ReportInstance::ReactionCallAllUnits() {
    Log::info("CALL ALL UNITS clicked");
    if (const auto target = marker()) GameManager::instance->gameEvents.RaiseOnNewReport(target);
}

void ReportInstance::ReactionWait() {
    Log::info("CALL WAIT clicked");
    hideReportWindow();
}

void ReportInstance::ReactionIgnore() {
    using enum TUTORIAL_PHASE;
    const TUTORIAL_PHASE phase = tutorial().state;
    if (phase != OFF && phase != DECISION && phase != CARRYON) return;
    Log::info("IGNORE REPORT!");
    // Keeps the incident alive to the last line, even if the steps between drop its other owners.
    const auto self = shared_from_this();
    if (eventScene) eventScene->removeAll();
    finalOpinion = getIgnoreOpinion();
    wayResolved = ResolveType::IGNORED;
    hideReportWindow();
    detachAllAsigned("unable");
    if (!checkSearch()) GameManager::instance->FailReport(self);
}

/// Ignoring one half of a search settles the other. True when this half has been dealt with as well.
bool ReportInstance::checkSearch() {
    GameManager& duty = *GameManager::instance;
    if (isKind(ReportKind::kSearch)) {
        const auto visible = partnerOnMap(ReportKind::kMarker);
        if (!visible) return false;
        // Goes before the visible half reacts: that half ignores a hidden one still on the map,
        // and the two could otherwise call each other without end.
        duty.DestroyReportBase(marker());
        visible->ReactionIgnore();
        return true;
    }
    if (!isKind(ReportKind::kMarker)) return false;

    const auto search = SearchElement::of(*eventScene);
    if (!search) {
        // The search element has left the scene but the found half is still on the map; it goes
        // unbooked, and the caller books the failure on this half.
        if (const auto found = partnerOnMap(ReportKind::kSearch)) duty.destroyReportWithoutStats(found);
        return false;
    }
    const Ref<ReportBase> hidden = search->searchedReport;
    if (conversation) {
        // A phoned-in search is booked on the visible half, so a hidden one that was not found
        // just disappears.
        if (hidden && hidden->hided) duty.DestroyReportBase(hidden);
        return false;
    }
    // In a search that nobody phoned in, the hidden half books the failure and this one leaves
    // without being counted.
    if (ReportBase::isOnMap(hidden)) hidden->reportInstance->ReactionIgnore();
    duty.DestroyReportBase(marker());
    return true;
}

/// The halves of a call's search have the same (empty) type id and share their fate; those of a random one
/// do not.
std::shared_ptr<ReportInstance> ReportInstance::partnerOnMap(const char* kind) const {
    auto partner = searchPartner.lock();
    const bool bound =
        partner && partner->marker() && partner->isKind(kind) && partner->ofType->id == ofType->id;
    return bound ? partner : nullptr;
}

void ReportInstance::detachAllAsigned(const std::string& v) {
    // Also in the frame in which the marker has left the map.
    if (!eventScene || !eventScene->reportBase) return;
    // Works on a copy, so a recall that changes the marker's list cannot upset the loop. Units
    // that are not under way keep their state.
    for (const auto& unit : std::vector(eventScene->reportBase->assignedTeams)) {
        if (!unit || !unit->behaviour.isUnderWay()) continue;
        unit->behaviour.statePatrol.setActive();
        unit->tellOnRadio(v);
        if (unit->isFirePlane()) GameManager::instance->takeBackReinforcement(unit);
    }
}

}  // namespace Tovrane

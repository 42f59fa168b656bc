/*
 * Plays a chain of four phone threats as one coroutine, in which timed waits separate the steps.
 * The first call is loaded anew whenever it is ignored, and ends in an explosion. The third is
 * held in a local until the end, when its incident blows up if it was left alone. An incident that
 * has to be reopened gets its map marker before the blast is raised, since the blast takes its
 * position from the marker.
 */
#include "incidents/events/scenario_event_wa.hpp"

#include "core/duty/game_manager.hpp"
#include "core/model/level_data.hpp"
#include "field/scene/event_scene.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/talk_details_panel.hpp"
#include "incidents/events/running_duty.hpp"
#include "incidents/events/scenario_event_behaviour.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"

namespace Tovrane {
namespace {

// An incident without a marker on the map raises nothing.
void showBlastAt(const ReportInstance& report) {
    if (const auto marker = report.marker())
        ScenarioEventBehaviour::instance->exploded.raise(marker->position());
}

}  // namespace

ScenarioEventWA::ScenarioEventWA() {
    duties = {LevelData::isCareer ? 3 : 0};
}

void ScenarioEventWA::loadEventConversations() {
    for (const char* id : {"wa_b1", "wa_b2", "wa_b3", "wa_b4"}) addCall(id);
}

Routine ScenarioEventWA::timeline() {
    Log::warning("TERRORISTS EVENT START!");
    co_await Engine::nextFrame();
    co_await waitByGameplayTime(6);

    Log::warning("FIRST CALL START!");
    duty().stopScheduledCalls();
    // Awaited to its end, so the 30 before the second call count from there, however often the
    // opening call had to ring.
    co_await openingThreat();
    co_await waitByGameplayTime(30);

    Log::warning("TERRORISTS CALL 2!");
    ring(takeCall("wa_b2"));
    co_await waitByGameplayTime(60);

    // Kept for the check at the end, which comes 60 + 90 = 150 of gameplay time after this call
    // rings.
    const Call liveBomb = takeCall("wa_b3");
    ringThreat(liveBomb);
    co_await waitByGameplayTime(60);

    ringThreat(takeCall("wa_b4"));
    co_await waitByGameplayTime(90);

    if (liveBomb && wasLeftAlone(*liveBomb->incident())) detonate(liveBomb->incident());
    Log::warning("TERRORISTS EVENT ENDED!!");
}

/// The bomber calls until he is heard out, and then shows that he means it.
Routine ScenarioEventWA::openingThreat() {
    Call call = takeCall("wa_b1");
    ring(call);
    while (call && call->rolling) {
        co_await Engine::nextFrame();
        // Read after the frame wait, so a call that is ignored and stops rolling within the same
        // frame is still replaced before the loop condition sees it.
        const ResolveType outcome = call->incident()->wayResolved;
        if (outcome == ResolveType::IGNORED || outcome == ResolveType::NOREACTION) {
            call = loadCall("wa_b1");
            ring(call);
        }
    }
    if (!call) co_return;

    Log::warning("FIRST CALL END, BUM!");
    co_await waitByGameplayTime(2);
    const auto report = call->incident();
    if (wasLeftAlone(*report)) {
        reopen(*report);
        duty().createReportBase(report);
    } else if (const auto panel = report->talkPanel()) {
        panel->actionSetLocation();
    }
    ScenarioEventBehaviour::instance->playSound("Audio/Explosion1");
    showBlastAt(*report);
}

// The worth is set before the peak is raised, because the peak takes the larger of the two: a type
// worth 5 ends with 15 and 15, one worth 20 with 15 and a peak of 20.
void ScenarioEventWA::ringThreat(const Call& call) {
    constexpr float kWorth = 15;
    if (!call) return;
    call->incident()->finalOpinion = kWorth;
    call->incident()->setBiggerFinalOpinionEVER();
    ring(call);
}

void ScenarioEventWA::detonate(const std::shared_ptr<ReportInstance>& report) {
    // A call that was never answered has no place yet.
    if (report->address.empty()) report->placeCaller();
    reopen(*report);
    duty().createReportBase(report);
    for (const char* id : {"bombt", "bomb"}) {
        // Either element may be absent from the scene; that is logged and the explosion goes on.
        if (const auto element = report->eventScene->getElement(id)) {
            element->setActive(false);
        } else {
            Log::warning("The bomb's scene has no \"{}\"", id);
        }
    }
    report->eventScene->executeBombEffect();
    showBlastAt(*report);
}

}  // namespace Tovrane

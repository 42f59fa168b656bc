/*
 * Lets an earthquake strike in one of two ways, both built on a shared shock and a burst of damage
 * reports. The campaign's version overrides iterate to hold the event back until the second call
 * is over, and then speeds up the random incidents. The free game's version waits a random time in
 * its own timeline and plays its own calls afterwards.
 */
#include "incidents/events/scenario_event_earthquake.hpp"

#include "citymap/view/camera_work.hpp"
#include "core/duty/game_manager.hpp"
#include "core/model/level_data.hpp"
#include "engine/random.hpp"
#include "incidents/calls/scenario_conversations.hpp"
#include "incidents/events/running_duty.hpp"
#include "incidents/events/scenario_event_behaviour.hpp"
#include "incidents/reports_generator.hpp"

namespace Tovrane {
namespace {

// Takes one frame's game time off the countdown, on top of what the generator counts itself; a
// steady effect needs a call in every frame.
void hastenNextIncident() {
    duty().reportGenerator->timeToNextGeneration -= duty().getGameTimeDelta();
}

}  // namespace

ScenarioEventQuake::ScenarioEventQuake() {
    eventsTypes = {"rep_collhouse", "rep_water", "rep_trapped", "rep_roaddamage"};
}

void ScenarioEventQuake::strike() {
    constexpr int kFireFactor = 7;
    constexpr int kQuakePopularity = 40;
    constexpr int kPettyWorth = 2;

    Log::warning("EARTHQUAKE!");
    ScenarioEventBehaviour::instance->playSound("Audio/earthquake2");
    CameraWork::instance->shake();
    ReportsGenerator& generator = *duty().reportGenerator;
    for (const auto& [id, type] : generator.reportTypes) {
        // The three tests build on each other, so their order counts: a petty fire type with
        // popularity 4 goes to 28 and is then halved to 14, and a petty earthquake type ends at
        // 20.
        if (type->type == ReportKind::kFire) type->popularity *= kFireFactor;
        if (type->type == ReportKind::kEarthquake) type->popularity = kQuakePopularity;
        if (type->opinionEffect <= kPettyWorth) type->popularity /= 2;
    }
    generator.updatePopularity();
}

Routine ScenarioEventQuake::reportDamage() const {
    constexpr int kIncidents = 5;
    co_await waitByGameplayTime(8);
    // The reports come 8, 9, 10, 11 and 12 game seconds after the shock. Each type is drawn anew,
    // so one can come up twice.
    for (int reported = 0; reported < kIncidents; ++reported) {
        duty().addReportByID(Engine::random().pick(eventsTypes));
        co_await waitByGameplayTime(1);
    }
}

ScenarioEventSF::ScenarioEventSF() {
    duties = {2};
    toStart = 10;
}

void ScenarioEventSF::iterate() {
    constexpr int kSecondCall = 1;
    ScenarioConversations& calls = *LevelData::require().scenarioConversations;
    if (std::exchange(init_, false)) calls.timeToNextCall = kTimeToFirstCall;
    // Indices start at 0, so 1 is the second call. In any other frame the base class does not
    // advance the event.
    if (roll && calls.lastCallIDx == kSecondCall && !duty().isRollingConversation()) ScenarioEvent::iterate();
    if (!roll) hastenNextIncident();
}

Routine ScenarioEventSF::timeline() {
    strike();
    LevelData::require().scenarioConversations->timeToNextCall = 20;
    co_await reportDamage();
}

ScenarioEventEarthquake::ScenarioEventEarthquake() {
    if (!LevelData::isCareer) duties = {0};
}

void ScenarioEventEarthquake::loadEventConversations() {
    for (const char* id : {"287", "288", "289", "290", "291"}) addCall(id);
}

Routine ScenarioEventEarthquake::timeline() {
    co_await waitByGameplayTime(static_cast<float>(Engine::random().between(15, 59)));
    strike();
    co_await reportDamage();
    hastenNextIncident();
    co_await waitForSound();
    co_await playConversations(nullptr);
}

}  // namespace Tovrane

/*
 * Picks the scenario event for a duty and builds its object. loadScenarioEvent takes a log entry,
 * from the campaign's data or from a free game's roll, checks that its id is possible here, then
 * creates the event and keeps it only if it runs on that entry's day. checkScenarioEvent
 * afterwards drives the kept event.
 */
#include "core/duty/game_manager.hpp"
#include "core/model/level_data.hpp"
#include "incidents/events/scenario_event_bigfire.hpp"
#include "incidents/events/scenario_event_blizzard.hpp"
#include "incidents/events/scenario_event_concert.hpp"
#include "incidents/events/scenario_event_earthquake.hpp"
#include "incidents/events/scenario_event_protest.hpp"
#include "incidents/events/scenario_event_wa.hpp"

#include <algorithm>

namespace Tovrane {
namespace {

/// A campaign city has one event, which its starting data names.
const EventLog* campaignEntry(LevelData& game) {
    if (game.eventsLog.empty()) {
        if (game.scenarioEventid.empty()) return nullptr;
        game.eventsLog.push_back({game.scenarioEventid, game.globalStatistics.dutiesDone});
    }
    return &game.eventsLog.front();
}

/// A free game rolls for one event at a time, once the player has settled in.
const EventLog* freeGameEntry(LevelData& game) {
    constexpr int kQuietDuties = 5;
    if (game.globalStatistics.dutiesDone < kQuietDuties) return nullptr;
    if (!game.eventsLog.empty()) {
        const EventLog& last = game.eventsLog.back();
        const auto event = ScenarioEvent::getEventByID(last.id);
        // An event with duties up to 2 still holds the slot at dutyNo 2; from 3 on, or when its id
        // is unknown, a new roll follows.
        if (event && !event->isOverBy(last.dutyNo)) return &last;
    }
    const auto rolled = GameManager::instance->getEventChance();
    return rolled ? &game.eventsLog.emplace_back(*rolled) : nullptr;
}

}  // namespace

std::shared_ptr<ScenarioEvent> ScenarioEvent::getEventByID(std::string_view id) {
    using namespace EventId;
    if (id == kCampaignEarthquake) return std::make_shared<ScenarioEventSF>();
    if (id == kEarthquake) return std::make_shared<ScenarioEventEarthquake>();
    if (id == kBombThreat || id == kBomber) return std::make_shared<ScenarioEventWA>();
    if (id == kRiot) return std::make_shared<ScenarioEventProtest>();
    if (id == kBigFire) return std::make_shared<ScenarioEventBigfire>();
    if (id == kConcert) return std::make_shared<ScenarioEventConcert>();
    if (id == kBlizzard) return std::make_shared<ScenarioEventBlizzard>();
    return nullptr;
}

std::vector<std::string> LevelData::getPossibleEvents() const {
    using namespace EventId;
    return {isCareer ? kCampaignEarthquake : kEarthquake, kBombThreat, kRiot, kConcert, kBigFire, kBlizzard};
}

bool LevelData::loadScenarioEvent() {
    const EventLog* entry = isCareer ? campaignEntry(*this) : freeGameEntry(*this);
    const auto possible = getPossibleEvents();
    // Every id in possible has a branch in getEventByID, so the event below cannot be null.
    // kBomber is not in the list and is refused here.
    if (!entry || std::ranges::find(possible, entry->id) == possible.end()) return false;
    scenarioEventid = entry->id;
    auto event = ScenarioEvent::getEventByID(entry->id);
    // On a day off scenarioEventid stays set, while scenarioEvent is left as it was.
    if (!event->runsOn(entry->dutyNo)) return false;
    scenarioEvent = std::move(event);
    return true;
}

void LevelData::checkScenarioEvent() {
    // The copy keeps the event alive if scenarioEvent is replaced during iterate.
    if (const auto event = scenarioEvent) event->iterate();
}

}  // namespace Tovrane

/*
 * Stages a festival that lasts the whole duty. Deployment puts the concert on the map, and the
 * day's calls are then loaded, some of them placed close to it. The timeline makes the concert
 * impossible to finish, breeds side incidents around it, plays the calls, and takes it off the map
 * when the duty's time is up. All parts share concertReport and do without the concert if it could
 * not be loaded.
 */
#include "incidents/events/scenario_event_concert.hpp"

#include "citymap/city_data.hpp"
#include "core/duty/game_manager.hpp"
#include "core/services/preferences.hpp"
#include "field/scene/event_scene.hpp"
#include "field/scene/fire_job.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/event_call_variants.hpp"
#include "incidents/events/running_duty.hpp"
#include "incidents/events/scenario_event_behaviour.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"

#include <algorithm>
#include <array>

namespace Tovrane {
namespace {

bool isMiami() {
    return Preferences::cityID == "campaign_miami";
}

/// Miami's festival has its own ground, if the map reaches it.
bool placeOnMiamisBayfront(ReportInstance& concert) {
    constexpr double kLat = 25.77578;
    constexpr double kLon = -80.18496;
    constexpr std::size_t kRoad = 764;
    const CityData& city = *CityData::instance;
    // All conditions are checked before the report is touched, so that on false the caller can
    // still place it at a park. The road is read by index: a map with 764 ways is too small, one
    // with 765 is enough.
    if (!isMiami() || city.ways.size() <= kRoad || !city.isInBorders(kLat, kLon)) return false;
    concert.lat = kLat;
    concert.lon = kLon;
    concert.address = ReportInstance::randomAddressOn(city.ways[kRoad].name);
    concert.createReportBase(ReportBase::getNearestPath(city.toWorld(kLat, kLon)), true);
    return true;
}

}  // namespace

ScenarioEventConcert::ScenarioEventConcert() {
    duties = {0, 1};
    warningBeforeStart = true;
    eventsTypes = {"rep_drinking_in_public",
                   "rep_pickpocket",
                   "rep_vandals",
                   "rep_drug_usage",
                   "rep_drug_dealer",
                   "rep_beating",
                   "rep_fight",
                   "rep_drunken_driver",
                   "rep_rape",
                   "rep_bombing_threat",
                   "rep_assault",
                   "rep_epilepsy",
                   "rep_drunkdriver",
                   "rep_pedehit",
                   "rep_broken",
                   "rep_twist",
                   "rep_overuse",
                   "rep_intoxication",
                   "rep_uncons",
                   "rep_caraccident",
                   "rep_carblock",
                   "rep_trashfire",
                   "rep_gunwound",
                   "rep_shoplifting",
                   "rep_atm",
                   "rep_wrongway",
                   "rep_loud_party",
                   "rep_smashed",
                   "rep_panic",
                   "rep_psex",
                   "rep_lying",
                   "rep_notickets",
                   "rep_pole",
                   "rep_drowning"};
}

void ScenarioEventConcert::generateOnDeploy() {
    concertReport = loadIncident("concert");
    if (!concertReport) return;
    if (!placeOnMiamisBayfront(*concertReport)) concertReport->setInCityCentre("park");
    // The icon and the map effect need a marker, so both come after the placing.
    setEventIcon(*concertReport, iconType::scenarioEvent);
    if (IncidentRow* row = duty().findIncidentRow(*concertReport)) row->showsTime = false;
    concertReport->eventNeeds = {.police = true, .medical = true, .fire = true};
    ScenarioEventBehaviour::instance->effects.push_back({MapEffect::Kind::Festival, concertReport->marker()});
}

void ScenarioEventConcert::loadEventConversations() {
    const int day = dayOf(EventId::kConcert);
    // Calls depend on the day's index within the event; any other value loads none.
    if (day == 0) {
        placeNearConcert(addCall("mia1noise"), kCallDistance);
        addCall(EventCallVariants::kConcertVandals);
        placeAlarmCall(addCall("mia2alarm"));
    } else if (day == 1) {
        addCall(EventCallVariants::kConcertWater);
        addCall("mia3snake");
        addCall(EventCallVariants::kConcertBreath);
    }
}

void ScenarioEventConcert::placeNearConcert(const Call& call, float maxDistance) const {
    // Relies on generateOnDeploy having placed the concert before. Without a concert, or when the
    // call was not loaded, nothing is moved.
    if (call && concertReport) call->incident()->setCallNextToReport(*concertReport->marker(), maxDistance);
}

void ScenarioEventConcert::placeAlarmCall(const Call& call) const {
    // About 220 metres from north to south, as a degree of latitude is some 111 kilometres.
    constexpr float kRightBeside = 0.002f;  // degrees
    const CityData& city = *CityData::instance;
    const auto parks = city.places("park");
    // The park is found by its exact name; if the map lacks it, or the city is not Miami, the call
    // goes right beside the concert instead.
    const auto park = std::ranges::find(parks, "Bay Front Park", &MapPoint::name);
    if (!call || !isMiami() || park == parks.end()) return placeNearConcert(call, kRightBeside);
    // Turned off because the call now gets a fixed place.
    call->incident()->randLocation = false;
    call->incident()->setPlace(*park, city);
}

Routine ScenarioEventConcert::timeline() {
    constexpr float kTimeToReact = 500;  // outlasts a duty
    constexpr float kSideIncidentInterval = 10;
    constexpr int kSideIncidentRadius = 15;

    Log::warning("CONCERT START!");
    if (concertReport) {
        ScenarioEventBehaviour::instance->playBackgroundMusic("Audio/bg_festival", true);
        concertReport->timeLeftToReact = kTimeToReact;
        // Every element of the scene is made endless, a fire job through its growth of work and
        // the others through their time to resolve. The concert thus stays until the end of this
        // routine, however many squads attend.
        for (const auto& element : concertReport->eventScene->getElements()) {
            EventElement& each = *element;
            auto* job = dynamic_cast<FireJob*>(&each);
            (job ? job->workChange : each.timeToResolve) = kEndless;
        }
        start(spawnAround(concertReport, kSideIncidentInterval, kSideIncidentRadius));
    }
    co_await waitByGameplayTime(10);
    co_await playConversations(nullptr);
    // The time left is read after the conversations, so the wait covers just the rest of the duty:
    // if they end with 90 game seconds to go, it lasts 90.
    co_await waitByGameplayTime(duty().timeLeft);
    if (concertReport) removeEventReport(*concertReport);
}

float ScenarioEventConcert::spawnChance(const ReportInstance& /*hostingEvent*/,
                                        const Squads& squadsOnSite) const {
    // Indexed by how many of the three services are there, not by squads: three police teams and
    // one medical team count as 2 and give 0.3. The index cannot pass 3, the last entry; a further
    // service in the loop would need a further chance here.
    static constexpr std::array kByServices{0.9f, 0.6f, 0.3f, 0.05f};
    std::size_t present = 0;
    for (const char* service : {"police", "medical", "fire"}) {
        if (GameManager::getSpecificTeamCount(service, squadsOnSite) > 0) ++present;
    }
    return kByServices[present];
}

}  // namespace Tovrane

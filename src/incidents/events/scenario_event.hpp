#pragma once

#include "engine/ref.hpp"
#include "engine/routine.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrane {

class Conversation;
class PoliceSquad;
class ReportBase;
class ReportInstance;

namespace EventId {
inline constexpr const char* kCampaignEarthquake = "event_sf";
inline constexpr const char* kEarthquake = "event_earthq";
inline constexpr const char* kBombThreat = "event_wa";
inline constexpr const char* kBomber = "event_bomber";
inline constexpr const char* kRiot = "event_riot";
inline constexpr const char* kBigFire = "event_bigfire";
inline constexpr const char* kConcert = "event_concert";
inline constexpr const char* kBlizzard = "event_blizzard";
}  // namespace EventId

/// A script that changes one duty. An event is made at deployment and dropped at the settlement; its routines
/// stop when the duty ends. Always held by a `shared_ptr`.
class ScenarioEvent : public std::enable_shared_from_this<ScenarioEvent> {
public:
    enum class iconType { scenarioEvent, call, fire, med, medfire, pol, polfire, polmed, polmedfire, search };
    using Squads = std::vector<std::shared_ptr<PoliceSquad>>;

    ScenarioEvent(const ScenarioEvent&) = delete;
    ScenarioEvent& operator=(const ScenarioEvent&) = delete;
    virtual ~ScenarioEvent() = default;

    /// A new event; none for an unknown id.
    static std::shared_ptr<ScenarioEvent> getEventByID(std::string_view id);
    /// The coming or running duty is a day of the blizzard.
    static bool isBlizzard();
    /// Waits `sec` game seconds, or until the duty is over.
    static Routine waitByGameplayTime(float sec);
    /// Starts the failure of the whole duty: `repIns` and every unopened incident fail, and the duty ends.
    static void failedScenario(std::shared_ptr<ReportInstance> repIns);
    /// Gives the incident, its marker and its row the icon.
    static void setEventIcon(ReportInstance& reportInstance, iconType iconName);

    /// Every frame of the duty. Starts the timeline once `toStart` has passed and no call is in progress.
    virtual void iterate();
    /// The chance that one check breeds a side incident near `hostingEvent`.
    virtual float spawnChance(const ReportInstance& hostingEvent, const Squads& squadsOnSite) const;
    virtual void generateOnDeploy() {}
    virtual void loadEventConversations() {}

    /// Starts bringing `count` units of a vehicle type to an incident, one each game second.
    void callSupport(int count, const std::string& supportType, bool interactable, Ref<ReportBase> report);

    bool runsOn(int dutyNo) const;
    bool isOverBy(int dutyNo) const;

    /// The values of its log entry's `dutyNo` on which the event runs, in rising order.
    std::vector<int> duties;
    /// Game seconds.
    float toStart = 0;
    /// The timeline has not started yet.
    bool roll = true;
    /// The player has yet to accept a warning before deploying.
    bool warningBeforeStart = false;
    /// The incident types that it brings about.
    std::vector<std::string> eventsTypes;
    /// Its own calls of this duty.
    std::vector<std::shared_ptr<Conversation>> dutyConversations;
    Squads supportSquads;

protected:
    ScenarioEvent() = default;
};

}  // namespace Tovrane

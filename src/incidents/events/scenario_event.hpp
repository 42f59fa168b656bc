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

namespace EventCallVariants {
struct Variant;
}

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
    using Call = std::shared_ptr<Conversation>;

    /// Game seconds from the start of an event's calls to the first ring.
    static constexpr float kTimeToFirstCall = 10;
    /// More work or time than any duty has.
    static constexpr float kEndless = 1000000;
    /// Degrees between a call about an event and the event itself.
    static constexpr float kCallDistance = 0.006f;

    ScenarioEvent() = default;

    /// The event's main sequence.
    virtual Routine timeline() = 0;
    /// Runs a routine of this event until it ends or the duty does.
    void start(Routine routine);

    /// The `dutyNo` of the first log entry with that id; -1 without one.
    static int dayOf(std::string_view id);
    static Routine waitForFreeLine();
    static Routine waitForSound();

    /// None, after a line in the log, when the call is not to be had. Every operation below then does
    /// nothing.
    static Call loadCall(const std::string& id, const std::vector<std::string>& usedLines = {});
    /// Loads a call into `dutyConversations`.
    Call addCall(const std::string& id, const std::vector<std::string>& usedLines = {});
    Call addCall(const EventCallVariants::Variant& variant);
    /// Takes a call out of `dutyConversations`.
    Call takeCall(std::string_view id);
    static void ring(const Call& call);
    /// Opens the call without ringing.
    static void putThrough(const Call& call);
    /// The incident of a call that is only there to describe it. It cannot be ignored.
    static std::shared_ptr<ReportInstance> loadIncident(const std::string& callId);
    /// Stops the regular calls and rings the event's own one after another, placed beside the host if given.
    Routine playConversations(Ref<ReportBase> hostingEventAddr);

    /// One chance of a side incident, which strays up to `radius` world units to find a free place.
    void checkEventSpawn(const ReportInstance& hostingEvent, int radius) const;
    /// Such a chance every `timer` game seconds, while the host lasts.
    Routine spawnAround(std::shared_ptr<ReportInstance> host, float timer, int radius) const;
    /// Takes the incident off the map with no effect on the reputation, and stops the music.
    static void removeEventReport(ReportInstance& report);
    /// Ignored, unanswered or timed out.
    static bool wasLeftAlone(const ReportInstance& report);
    /// Readies a failed call's incident to come onto the map all the same.
    static void reopen(ReportInstance& report);
    static void endDutyNow();

private:
    static Routine failDuty(std::shared_ptr<ReportInstance> repIns);
    Routine bringSupport(int count, std::string supportType, bool interactable, Ref<ReportBase> report);
};

}  // namespace Tovrane

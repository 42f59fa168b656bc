#pragma once

#include "core/foundation/nice_dictionary.hpp"
#include "engine/ref.hpp"
#include "engine/vec2.hpp"
#include "incidents/report_type.hpp"

#include <memory>
#include <optional>
#include <string>

namespace Tovrane {

class Conversation;
class EventScene;
class IncidentWindow;
class ReportBase;
class TalkDetailsPanel;
struct CityMap;
struct MapPoint;

/// A line that a call can add to its incident's after-action report.
struct AARElement {
    std::string id;
    std::string text;
};

/// One incident: what and where it is, how long it can wait, what it is worth and how it ended. It exists
/// before its marker does, and outlives it for the duty summary. Always held by a `shared_ptr`.
class ReportInstance : public std::enable_shared_from_this<ReportInstance> {
public:
    enum class ResolveType { IGNORED, TIMEOUT, NOREACTION, LOST, RESOLVED, NONEYET };

    /// The services that a scenario event's incident asks for.
    struct EventNeeds {
        bool police = false;
        bool medical = false;
        bool fire = false;
    };

    ReportInstance() = default;
    explicit ReportInstance(std::shared_ptr<ReportType> reportType);
    ReportInstance(const ReportInstance&) = delete;
    ReportInstance& operator=(const ReportInstance&) = delete;

    /// Empty while the incident is not on the map.
    Ref<ReportBase> marker() const;
    bool isKind(const char* kind) const { return ofType->type == kind; }
    bool isRollingConversation() const;

    /// Runs the reaction timer down by `f` game seconds.
    void iterate(float f);

    /// Books it as failed, at the cost of ignoring it.
    void fail();
    /// What failing the incident does to the reputation: losses grow with the difficulty.
    float getIgnoreOpinion() const;
    float getBaseIgnoreOpinion() const;
    /// Raises `finalOpinionEver` to `finalOpinion`.
    void setBiggerFinalOpinionEVER();

    void addReportEntry(const std::string& v);
    /// Adds one of `AARspecials`, in colour.
    void addReportEntryByID(const std::string& id);
    std::string getReport() const;

    std::string getIcon();
    /// Chooses the icon by the work that is left on site.
    std::string refreshIcon();

    bool isWindowShown() const;
    /// Empty until the call has been answered.
    Ref<TalkDetailsPanel> talkPanel() const;
    void showReportWindow();
    void hideReportWindow();
    void ReactionCallAllUnits();
    void ReactionIgnore();
    void ReactionWait();
    /// Recalls the units that are on their way; they say the radio line `v`.
    void detachAllAsigned(const std::string& v);

    /// Generates the on-site scene from the type: report_instance_scene.cpp
    std::shared_ptr<EventScene> makeScene();

    // Where it happens: report_instance_location.cpp

    /// Gives a call's incident its place, as `inCentre` and `randLocation` say.
    void placeCaller();
    /// Draws up to `fuse` places for one that is at least `reqDistance` world units from every unit.
    void randSafeLocation(float reqDistance, int fuse);
    void randomizeLocation(const CityMap& cd);
    bool isFartherThan(float reqDistance) const;
    static std::string setAdress(const std::string& strno, const std::string& strname);
    /// A random house number on that street.
    static std::string randomAddressOn(const std::string& street);
    /// Takes the latitude and longitude of a world position.
    void setPlace(Vec2 position);
    /// Takes the latitude, longitude and address of a place of that map.
    void setPlace(const MapPoint& place, const CityMap& map);
    /// Moves to the city centre, or to the place of that group nearest to it. Gives (longitude, latitude).
    Vec2 getLatLonCentre(const std::string& assignedToPOI);
    /// As `getLatLonCentre`, and puts the incident on the map there.
    void setInCityCentre(const std::string& assignedToPOI);
    Ref<ReportBase> createReportBase(Vec2 position, bool camFollow);
    /// Places a call's incident within `maxDistance` degrees of a marker.
    void setCallNextToReport(const ReportBase& rb, float maxDistance);
    /// Moves to a free road node within about `maxDistance` degrees of `source`.
    void randomizeLocationNearSimple(const ReportInstance& source, float maxDistance);

    std::shared_ptr<EventScene> eventScene;
    /// None for an incident that nobody phoned in.
    std::shared_ptr<Conversation> conversation;
    /// The table's own record, shared by all incidents of the type.
    std::shared_ptr<ReportType> ofType;
    double lat = 0;
    double lon = 0;
    std::string address;
    std::string currentIcon;
    /// Game seconds.
    float timeLeftToReact = 0;
    std::string afterActionReport;
    NiceDictionary<AARElement> AARspecials;
    /// The reputation that is booked when the incident leaves the map.
    float finalOpinion = 5;
    /// Takes the place of minus `finalOpinion` once a call has set it.
    float onIgnoreOpinion = 0;
    bool onIgnoreOpinionSet = false;
    /// The most that it was ever worth, against which the duty's efficiency is measured.
    float finalOpinionEver = 0;
    ResolveType wayResolved = ResolveType::NONEYET;
    Ref<IncidentWindow> reportWindow;
    bool ignorable = true;
    /// Where a call's incident is put when the call is answered.
    bool inCentre = false;
    bool randLocation = true;
    /// The window has been closed at least once.
    bool isConversationClosed = false;
    /// When set, the window names these services without counts, and marks nobody on site as a suspect.
    std::optional<EventNeeds> eventNeeds;
    /// The other half of a search.
    std::weak_ptr<ReportInstance> searchPartner;

private:
    void timeOut();
    bool checkSearch();
    std::shared_ptr<ReportInstance> partnerOnMap(const char* kind) const;
};

using ResolveType = ReportInstance::ResolveType;

}  // namespace Tovrane

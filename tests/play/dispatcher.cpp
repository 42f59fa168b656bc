/*
 * Plays the map by giving at most one order per decision. Each call of giveAnOrder starts with
 * fresh sightings, then tries the tasks by urgency and stops at the first that acts: clearing
 * crowds for the army, serving incidents, delivering cargo, and last watching crowds and
 * searching. Needs come from the details tab once it can be shown and from the pin's icon before
 * that. Units are chosen by a test passed to nearestUnit, and orders go out through Controls or,
 * for reinforcements, the units tab and the map. Only the running sweeps and the reinforcement
 * timer last from one decision to the next.
 */
#include "play/dispatcher.hpp"

#include "core/duty/game_manager.hpp"
#include "core/model/level_data.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/clock.hpp"
#include "engine/text.hpp"
#include "field/scene/event_scene.hpp"
#include "field/units/object_base.hpp"
#include "field/units/police_base.hpp"
#include "gameui/duty/units_tab.hpp"
#include "gameui/incident/report_details_panel.hpp"
#include "gameui/incident/report_window.hpp"
#include "gameui/map/map_keys.hpp"
#include "gameui/map/map_view.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"
#include "incidents/search/search_area.hpp"
#include "play/controls.hpp"
#include "play/staffing.hpp"

namespace Tovrane::Play {
namespace {

using UnitTest = std::function<bool(const PoliceBase&)>;

constexpr int kMostFireCrews = 4;
constexpr int kPeoplePerUnit = 3;
constexpr std::size_t kMostSweeps = 3;
constexpr double kSweepPatience = 45;          // real seconds
constexpr double kReinforcementInterval = 20;  // real seconds
constexpr int kCashForReinforcement = 5000;

GameManager& duty() {
    return *GameManager::instance;
}

/// What an incident asks of one service.
struct Need {
    int units = 0;
    /// Somebody waits to be driven away.
    bool transport = false;
};

// Rounds up, so a started group of three takes a whole unit: 3 people need (3 + 2) / 3 = 1, 4
// people need 6 / 3 = 2, and 0 need none.
int unitsFor(int people) {
    return (people + kPeoplePerUnit - 1) / kPeoplePerUnit;
}

/// The whole numbers in a text, in their order.
std::vector<int> numbersIn(std::string_view text) {
    std::vector<int> numbers;
    // The header has no increment because the body moves the index itself, past one other
    // character or past a whole run of digits. "12 of 3" gives 12 and 3.
    for (std::size_t at = 0; at < text.size();) {
        // isdigit is undefined for negative values, which a plain char can have in UTF-8 text,
        // hence the cast.
        if (!std::isdigit(static_cast<unsigned char>(text[at]))) {
            ++at;
            continue;
        }
        int number = 0;
        for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
            number = number * 10 + (text[at] - '0');
        }
        numbers.push_back(number);
    }
    return numbers;
}

/// A line of the details tab: the count that it names, and the count waiting for transport below it.
struct DetailsLine {
    explicit DetailsLine(const std::string& line) : named(!line.empty()) {
        const std::size_t lineBreak = line.find('\n');
        // Without a line break the position is npos and substr takes the whole text. Only the
        // first number of each part counts: "3 of 5", a break and "2 left" give count 3 and
        // waiting 2.
        const auto head = numbersIn(std::string_view(line).substr(0, lineBreak));
        if (!head.empty()) count = head.front();
        if (lineBreak == std::string::npos) return;
        const auto note = numbersIn(std::string_view(line).substr(lineBreak));
        if (!note.empty()) waiting = note.front();
    }

    bool named = false;
    int count = 0;
    int waiting = 0;
};

/// Crews for the jobs that the fire line names below its first line: one for a small job, two for a large
/// one.
int fireCrewsFor(const std::string& line) {
    if (line.empty()) return 0;
    const auto isLarge = [](std::string_view job) {
        // The stored texts begin with a line break that the split has taken away, so it is put
        // back before comparing.
        return std::ranges::any_of(
            std::array{"reportDetailsPanel.largeFire", "reportDetailsPanel.largeTechnicalJob"},
            [&](const char* key) { return WendraxManager::Get(key) == "\n" + std::string(job); });
    };
    int crews = 0;
    const auto jobs = Text::split(line, '\n');
    // Starts at 1 because the first line names no job.
    for (std::size_t row = 1; row < jobs.size(); ++row) crews += isLarge(jobs[row]) ? 2 : 1;
    // A text with no job lines would give 0 and is raised to one crew; three large jobs would give
    // 6 and are held to four.
    return std::clamp(crews, 1, kMostFireCrews);
}

/// The services that the incident's pin shows.
bool pinShows(const ReportBase& marker, std::string_view service) {
    const std::string& icon = marker.visual.icon;
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept.
    const std::string_view name = std::string_view(icon).substr(icon.rfind('/') + 1);
    // Any service other than police and medical is looked up as fire.
    return Text::contains(name, service == "police" ? "pol" : service == "medical" ? "med" : "fire");
}

/// What the incident's window and pin show of it.
struct Sighting {
    Need police;
    Need medical;
    Need fire;
    /// Somebody is hurt there.
    bool casualties = false;

    const Need& of(std::string_view service) const {
        return service == "police" ? police : service == "medical" ? medical : fire;
    }
};

/// Whether the incident's window would open its details tab.
bool showsDetails(const ReportInstance& incident) {
    const auto* window = dynamic_cast<const ReportWindow*>(incident.reportWindow.get());
    // An incident whose window is not a ReportWindow counts as showing details as soon as it has
    // no conversation.
    return window ? window->canShow(ReportWindow::Tab::Details) : !incident.conversation;
}

/// The window tells nothing of a call until somebody is there, so until then its pin stands for one unit of
/// each service that it shows.
Sighting look(const ReportBase& marker) {
    const ReportInstance& incident = *marker.reportInstance;
    // Fighting adds one police unit, however many are fighting.
    const int fighters = incident.eventScene->getFightingCriminals().empty() ? 0 : 1;
    if (!showsDetails(incident)) {
        const bool medical = pinShows(marker, "medical");
        const bool fire = pinShows(marker, "fire");
        // A pin that shows neither medical nor fire gets a police unit, so no incident is left
        // without a need.
        return {.police = {pinShows(marker, "police") || (!medical && !fire) ? 1 : 0},
                .medical = {medical ? 1 : 0},
                .fire = {fire ? 1 : 0},
                .casualties = medical};
    }
    const ReportDetailsPanel details = ReportDetailsPanel::forReport(incident);
    const DetailsLine police(details.polField);
    const DetailsLine medical(details.medField);
    // Whatever no other service is for, such as a body, a search or a mere look, falls to the police.
    const bool nobodyElse = !medical.named && details.fireField.empty();
    const bool wanted = nobodyElse || marker.behaviour.isOnRun();
    // The fighters come on top of the larger of the two figures: 4 people with a fight make max(2,
    // 1) + 1 = 3 units, and no people at a wanted incident without a fight make 1.
    return {.police = {std::max(unitsFor(police.count), wanted ? 1 : 0) + fighters, police.waiting > 0},
            .medical = {unitsFor(medical.count), medical.waiting > 0},
            .fire = {fireCrewsFor(details.fireField)},
            .casualties = medical.named};
}

/// The sightings of the decision at hand, which gives one order at most and so changes no scene.
std::unordered_map<const ReportBase*, Sighting> sightings;

// Looks at a marker once per decision and keeps the result. The keys are plain pointers, so the
// map must be cleared before the next decision, which giveAnOrder does first. References stay
// valid while further sightings are added.
const Sighting& sightingOf(const ReportBase& marker) {
    const auto [entry, added] = sightings.try_emplace(&marker);
    if (added) entry->second = look(marker);
    return entry->second;
}

Need needOf(const ReportBase& marker, std::string_view service) {
    return sightingOf(marker).of(service);
}

bool hasRoom(const PoliceBase& unit) {
    // Fire crews, like medical ones, are asked for a medical place.
    return unit.squad->service() == "police" ? unit.hasFreePlace() : unit.hasFreeMedicalPlace();
}

/// The incident that the unit is at or on its way to.
ReportBase* jobOf(const PoliceBase& unit) {
    const PoliceBehaviourComponent& behaviour = unit.behaviour;
    const bool engaged = behaviour.isUnderWay() || behaviour.isOnSite();
    // A target counts only while the unit drives to it or is on site, and only while it is still
    // on the map.
    return engaged && ReportBase::isOnMap(behaviour.targetReport) ? behaviour.targetReport.get() : nullptr;
}

/// A march, a riot or a festival: units only keep it calm.
bool isCrowd(const ReportBase& marker) {
    return marker.reportInstance->eventNeeds.has_value();
}

bool takesOrders(const PoliceBase& unit) {
    return unit.interactable && unit.isActive() && !unit.squad->isFighting();
}

bool isUnoccupied(const PoliceBase& unit) {
    return takesOrders(unit) && !jobOf(unit) && !unit.hasCargo();
}

/// Also one that could be doing better things than it is.
bool isAvailable(const PoliceBase& unit) {
    const ReportBase* job = jobOf(unit);
    if (!job) return isUnoccupied(unit);
    const EventScene& scene = *job->reportInstance->eventScene;
    // Some units must stay: the first squad on site at a rep_squadblock incident, and a squad that
    // is alone on site with casualties. The front squad is read only for a unit on site, when the
    // list has an entry.
    const bool cannotLeave = unit.behaviour.isOnSite() && scene.squadsOnSite.front() == unit.squad &&
                             (job->reportInstance->ofType->id == "rep_squadblock" ||
                              (scene.squadsOnSite.size() == 1 && sightingOf(*job).casualties));
    return takesOrders(unit) && !cannotLeave && !unit.hasCargo() &&
           (isCrowd(*job) || needOf(*job, unit.squad->service()).units == 0);
}

int countUnits(const UnitTest& test) {
    return static_cast<int>(
        std::ranges::count_if(duty().policeList, [&](const auto& unit) { return test(*unit); }));
}

/// The one that would be there first.
PoliceBase* nearestUnit(Vec2 place, const UnitTest& fits) {
    PoliceBase* nearest = nullptr;
    float shortest = std::numeric_limits<float>::max();
    for (const auto& unit : duty().policeList) {
        if (!fits(*unit)) continue;
        // Compares travel time, not distance: 600 away at speed 20 takes 30 and beats 300 away at
        // speed 5, which takes 60.
        const float time = distance(unit->position(), place) / unit->squad->getMaxSpeed();
        // On a tie the earlier unit in the list is kept.
        if (time >= shortest) continue;
        shortest = time;
        nearest = unit;
    }
    return nearest;
}

void sendHome(const PoliceBase& unit) {
    const auto way = [&](const Ref<ObjectBase>& building) {
        const bool foreign = building->infrastructure->ofType->homeFor != unit.squad->service();
        // Pairs compare their first part first and false sorts before true, so a building of the
        // unit's own service wins over any nearer foreign one. Distance decides only among equals.
        return std::pair(foreign, distance(building->position(), unit.position()));
    };
    const auto home = std::ranges::min_element(duty().infastructureList, {}, way);
    // With no buildings at all the unit gets no order.
    if (home != duty().infastructureList.end()) Controls::send(unit, **home);
}

}  // namespace

void Dispatcher::giveAnOrder() {
    sightings.clear();
    if (makeWayForTheArmy()) return;
    // Oldest first.
    const std::vector<IncidentRow> rows = duty().incidentRows;
    // The loops go over a copy of the rows, so an order that alters the duty's list cannot disturb
    // them.
    for (const IncidentRow& row : rows) {
        if (!isCrowd(*row.related) && serve(*row.related)) return;
    }
    if (deliverCargo()) return;
    for (const IncidentRow& row : rows) {
        // Crowds were passed over above and get units only now, when no other incident could be
        // served and no cargo waits.
        if (isCrowd(*row.related) ? watchOver(*row.related) : sweep(*row.related)) return;
    }
}

// Sends one unit home per decision, so a crowd empties step by step. The place is the map's origin
// and merely settles which unit goes first.
bool Dispatcher::makeWayForTheArmy() {
    if (countUnits([](const PoliceBase& unit) { return unit.squad->service() == "army"; }) == 0) return false;
    const PoliceBase* inTheWay = nearestUnit(
        {}, [](const PoliceBase& unit) { return takesOrders(unit) && jobOf(unit) && isCrowd(*jobOf(unit)); });
    if (inTheWay) sendHome(*inTheWay);
    return inTheWay != nullptr;
}

// Goes through the services in the order of kServices and gives the first order that is possible.
// A service that cannot be helped now does not hold up the next one.
bool Dispatcher::serve(ReportBase& marker) {
    for (const std::string service : Staffing::kServices) {
        const Need need = needOf(marker, service);
        const auto isOnIt = [&](const PoliceBase& unit) {
            return unit.isActive() && jobOf(unit) == &marker && unit.squad->service() == service;
        };
        const int sent = countUnits(isOnIt);
        // The incident wants transport and no unit on its way or on site has room. One unit sent
        // for a need of 1 is then not enough if it is full, and another with room is sought.
        const bool lacksRoom = need.transport && countUnits([&](const PoliceBase& unit) {
                                                     return isOnIt(unit) && hasRoom(unit);
                                                 }) == 0;
        if (sent >= need.units && !lacksRoom) continue;

        const PoliceBase* unit = nearestUnit(marker.position(), [&](const PoliceBase& candidate) {
            return candidate.squad->service() == service && !isOnIt(candidate) && isAvailable(candidate) &&
                   (!lacksRoom || hasRoom(candidate));
        });
        if (unit) {
            Controls::send(*unit, marker);
            return true;
        }
        // Reinforcement is meant for a service with nobody on the job or no room left; a mere
        // shortage of units waits for one to come free.
        if ((sent == 0 || lacksRoom) && callReinforcement(service, marker)) return true;
    }
    return false;
}

bool Dispatcher::callReinforcement(const std::string& service, ReportBase& marker) {
    const double now = Engine::clock().now;
    if (now < nextReinforcement_ || duty().levelData->cash < kCashForReinforcement) return false;
    // Set before the outcome is known, so an attempt that finds nothing to select also waits out
    // the interval.
    nextReinforcement_ = now + kReinforcementInterval;
    UnitsTab::instance->selectReinforcement(service == "police"    ? "ve_polvan"
                                            : service == "medical" ? "ve_medvan"
                                                                   : "ve_firetruck");
    if (UnitsTab::instance->linkedReinforcementID().isEmpty()) return false;
    // The presses carry only the marker's key, so the vehicle must have been selected before them.
    MapView::instance->pressIncident(mapKey(marker));
    MapView::instance->pressIncident(mapKey(marker));
    return true;
}

bool Dispatcher::deliverCargo() {
    const PoliceBase* loaded = nearestUnit({}, [](const PoliceBase& unit) {
        // A loaded unit already under way is left out; otherwise each decision would send it home
        // again and nothing after this step would get a turn.
        return takesOrders(unit) && unit.hasCargo() && !unit.behaviour.isUnderWay() && !jobOf(unit);
    });
    if (loaded) sendHome(*loaded);
    return loaded != nullptr;
}

bool Dispatcher::sweep(ReportBase& marker) {
    const double now = Engine::clock().now;
    // Forgets sweeps whose unit is gone or busy, whose sector is gone or inactive, or whose time
    // is up. This frees both the unit and the sector for the choice below.
    std::erase_if(sweeps_, [&](const Sweep& sweep) {
        return !sweep.unit || !isUnoccupied(*sweep.unit) || !sweep.sector || !sweep.sector->isActive() ||
               now > sweep.givenUpAt;
    });
    // The limit of three holds for all incidents together, because they share the one list.
    if (marker.searchCells.empty() || sweeps_.size() >= kMostSweeps) return false;
    PoliceBase* unit = nearestUnit(marker.position(), [&](const PoliceBase& candidate) {
        // A sweep gives its unit no incident, so isUnoccupied still accepts it; the list is what
        // keeps it from being sent elsewhere.
        return isUnoccupied(candidate) && std::ranges::none_of(sweeps_, [&](const Sweep& sweep) {
                   return sweep.unit.get() == &candidate;
               });
    });
    if (!unit) return false;

    auto sectors = marker.searchCells;
    // Works on a copy, so the marker keeps its cells. Sectors that another unit is searching are
    // dropped too.
    std::erase_if(sectors, [&](const Ref<SearchArea>& sector) {
        return !sector || !sector->isActive() || std::ranges::count(sweeps_, sector, &Sweep::sector) > 0;
    });
    if (sectors.empty()) return false;
    const Ref<SearchArea> next = std::ranges::min(
        sectors, {}, [&](const auto& sector) { return distance(sector->position(), unit->position()); });
    sweeps_.push_back({unit, next, now + kSweepPatience});
    Controls::send(*unit, *next);
    return true;
}

bool Dispatcher::watchOver(ReportBase& crowd) {
    // With the army about nobody is posted, or makeWayForTheArmy would have to send the same units
    // home again.
    if (countUnits([](const PoliceBase& unit) { return unit.squad->service() == "army"; }) > 0) return false;
    const ReportInstance::EventNeeds needs = *crowd.reportInstance->eventNeeds;
    // Police get two units when no medical help is asked for and one when it is.
    const std::pair<std::string, int> posts[]{
        {"police", needs.medical ? 1 : 2}, {"medical", needs.medical}, {"fire", needs.fire}};
    for (const auto& post : posts) {
        const auto ofService = [&](const PoliceBase& unit) { return unit.squad->service() == post.first; };
        // Units on their way count as well as those on site, so a post is not filled twice.
        if (countUnits([&](const PoliceBase& unit) { return ofService(unit) && jobOf(unit) == &crowd; }) >=
            post.second)
            continue;
        const PoliceBase* unit = nearestUnit(crowd.position(), [&](const PoliceBase& other) {
            return ofService(other) && isUnoccupied(other);
        });
        if (!unit) continue;
        Controls::send(*unit, crowd);
        return true;
    }
    return false;
}

}  // namespace Tovrane::Play

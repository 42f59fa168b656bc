/*
 * Runs an incident's marker on the map: its flight, its clicks, the pins of units on site, its
 * placing on the roads and the grid of a search. A flight picks a corner of the city once, follows
 * the roads there and fails the incident on arrival; a marker that is moved meanwhile starts again
 * towards the same corner. The marker keeps little state of its own about the incident and reads
 * the rest from its report instance, which therefore has to be set before these methods are used.
 */
#include "incidents/report_base.hpp"

#include "citymap/city_data.hpp"
#include "citymap/view/camera_work.hpp"
#include "citymap/view/city_imput.hpp"
#include "core/duty/game_manager.hpp"
#include "core/duty/screens/incident_window.hpp"
#include "core/duty/screens/reinforcements.hpp"
#include "core/foundation/prefabs_database.hpp"
#include "core/model/police_squad.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/clock.hpp"
#include "engine/random.hpp"
#include "field/scene/event_scene.hpp"
#include "field/scene/on_site_view.hpp"
#include "field/units/police_base.hpp"
#include "incidents/report_instance.hpp"
#include "incidents/search/search_area.hpp"

#include <algorithm>
#include <cmath>

namespace Tovrane {

void ReportBase::startBehaviour() {
    if (reportInstance->ofType->onRunAlready > Engine::random().value()) startMove();
}

// Longitude and latitude are chosen separately, so the result is a corner. Between 0 and 10, a
// place at 3 gives 10 and one at 7 gives 0; the exact middle gives the low edge.
void ReportBase::randomizeDestination() {
    const CityData& city = *CityData::instance;
    const auto fartherEdge = [](double at, double low, double high) {
        return high - at > at - low ? high : low;
    };
    destLon = fartherEdge(reportInstance->lon, city.xmin, city.xmax);
    destLat = fartherEdge(reportInstance->lat, city.ymin, city.ymax);
    Log::info("Destination: lat={}; lon={}", destLat, destLon);
}

void ReportBase::startMove() {
    Log::info("REPORT ON RUN!");
    // Both coordinates are set together, so testing one is enough. A flight that is restarted
    // keeps its corner.
    if (destLat == 0) randomizeDestination();
    behaviour.state = ReportBehaviourComponent::State::ONRUN;
    follower.setAttached();
    follower.GoTo(getNearestPath(CityData::instance->toWorld(destLat, destLon)),
                  [this] { failReportByEscape(); });
}

void ReportBase::failReportByEscape() {
    reportInstance->addReportEntry(WendraxManager::Get("afterActionReport.lost_subject"));
    // Set before fail(), which hands the incident over with its outcome.
    reportInstance->wayResolved = ResolveType::LOST;
    reportInstance->detachAllAsigned("offduty");
    reportInstance->fail();
    // A call can set its incident running while squads are on site.
    reportInstance->eventScene->removeAll();
}

void ReportBase::resolvedBy(Ref<PoliceBase> who) {
    GameManager::instance->CollectReport(this, who);
}

void ReportBase::addAssigned(Ref<PoliceBase> policeBase) {
    assignedTeams.push_back(std::move(policeBase));
}

const std::vector<std::shared_ptr<PoliceSquad>>& ReportBase::getTeamsOnSite() const {
    return reportInstance->eventScene->squadsOnSite;
}

void ReportBase::addResolvingPatrolUI(PoliceBase& who) {
    stackUnitPins();
    if (IOnSitePanel* panel = OnSiteWindow()) panel->addSquad(*who.squad);
}

// The leaving unit is no longer in the list that the stacking goes through, so its own pin is
// reset by hand.
void ReportBase::removeResolvingPatrolUI(PoliceBase& who) {
    who.pinTag.height = 0;
    stackUnitPins();
}

// The first pin sits at 0.5 + 3.5 = 4, the second at 7.5. A squad without a UI element still takes
// up its step.
void ReportBase::stackUnitPins() {
    constexpr float kGap = 0.5f;
    constexpr float kPinHeight = 3.5f;
    float height = kGap;
    for (const auto& squad : getTeamsOnSite()) {
        height += kPinHeight;
        if (squad->uiElement) squad->uiElement->pinTag.height = height;
    }
}

IOnSitePanel* ReportBase::OnSiteWindow() const {
    return reportInstance->reportWindow ? reportInstance->reportWindow->onSitePanel() : nullptr;
}

// Clicks at 10.0 and 10.3 seconds make a double click; at 10.0 and 10.5 they are two single ones.
// The time of a double click is stored too, so a quick third click counts as another double. A
// reinforcement that can be sent goes before the selected unit.
void ReportBase::click() {
    const double now = Engine::clock().now;
    const auto previous = std::exchange(previousClickTime_, now);
    if (!previous || now - *previous >= MAX_DOUBLE_CLICK_TIME) {
        opening_ = startRoutine(openAfterAMoment());
        return;
    }
    Log::info("Report double click");
    if (reinforcements().canSendReinforcement(reportInstance.get())) {
        opening_.stop();
        // On the duty controller, since this marker may be gone before the unit is there.
        const auto send = [marker = Ref<ReportBase>(this)](PoliceBase& unit) {
            if (isOnMap(marker)) unit.GoToReport(*marker);
        };
        GameManager::instance->startRoutine(reinforcements().startSpawnReinforcement(position(), send));
    } else if (PoliceBase* unit = GameManager::instance->SelectedPoliceTeam) {
        // Stopped just in the branches that send somebody: with nobody to send, the first click
        // still opens the incident.
        opening_.stop();
        unit->GoToReport(*this);
    }
}

Routine ReportBase::openAfterAMoment() {
    co_await Engine::seconds(MAX_DOUBLE_CLICK_TIME);
    // Asked after the wait, since the interface may have come in the way meanwhile.
    if (!CityImput::instance->interfaceInTheWay()) GameManager::instance->showReportPanel(reportInstance);
}

void ReportBase::showPanel() {
    reportInstance->showReportWindow();
}

void ReportBase::showAndFollow() {
    visual.blink();
    CameraWork::instance->follow(this, false);
}

void ReportBase::setVisual(VISUAL_TYPES visualType) {
    VisualUtils::setVisual(pinTag, visualType, OBJECT_TYPES::REPORT);
}

void ReportBase::moveTo(Vec2 place) {
    setPosition(place);
    follower.setAttached();
    // The old route began at the former place, so the flight needs a new one.
    if (behaviour.isOnRun()) startMove();
}

Vec2 ReportBase::getNearestPath(Vec2 position) {
    return CityData::instance->roadGraph.nearestPosition(position);
}

// Cells are cut towards zero: 3.2 and 3.9 share one, 3.9 and 4.1 do not, while -0.4 and 0.4 do.
bool ReportBase::canSpawnAt(Vec2 destPosition) {
    const auto cellOf = [](Vec2 point) { return Vec2{std::trunc(point.x), std::trunc(point.y)}; };
    return std::ranges::none_of(GameManager::instance->reportList, [&](const auto& marker) {
        return cellOf(marker->position()) == cellOf(destPosition);
    });
}

void ReportBase::setNearestPossiblePosition(Vec2 position, int radius) {
    constexpr int kMostTries = 50;
    const auto stray = [radius] { return static_cast<float>(Engine::random().between(-radius, radius - 1)); };
    Vec2 node = getNearestPath(position);
    // The first node counts as a try, which leaves at most 49 strays. They start from the last
    // node rather than the requested position, so they can add up to more than the radius. When
    // the tries run out, the last node is taken even if it is occupied.
    for (int tries = 1; tries < kMostTries && !canSpawnAt(node); ++tries) {
        node = getNearestPath(node + Vec2{stray(), stray()});
    }
    moveTo(node);
}

void ReportBase::spawnSearchArea() {
    const int side = reportInstance->ofType->searchArea;
    // Centres the grid on the marker: a side of 3 gives offsets -1, 0 and 1, a side of 4 gives
    // -1.5 to 1.5. Rows count downwards from the north, hence the opposite sign for the row.
    const float middle = static_cast<float>(side - 1) / 2;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const auto cell = PrefabsDatabase::instance->Spawn<SearchArea>(SearchArea::kTemplate);
            cell->layOut(*this, Vec2{static_cast<float>(column) - middle, middle - static_cast<float>(row)} *
                                    SearchArea::kSide);
            searchCells.push_back(cell);
        }
    }
}

// The cells are switched off but stay in the list.
void ReportBase::removeSearchArea() {
    for (const auto& cell : searchCells) cell->setActive(false);
}

}  // namespace Tovrane

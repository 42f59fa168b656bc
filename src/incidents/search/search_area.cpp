/*
 * Runs one square sector of a search grid, from its layout to its end. While a unit searches,
 * startSearchingArea takes time off the sector and grants both halves of the search more time to
 * react. When the time is up, the sector either proves empty and is switched off, or ends the
 * whole search through finishSearching. The tutorial is asked first and can replace these steps
 * with its own script. All sectors of a grid share their marker, whose scene holds the
 * SearchElement that leads to the hidden incident.
 */
#include "incidents/search/search_area.hpp"

#include "core/duty/game_manager.hpp"
#include "core/duty/screens/tutorial.hpp"
#include "core/model/police_squad.hpp"
#include "core/services/preferences_edit.hpp"
#include "field/scene/event_scene.hpp"
#include "field/units/police_base.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"
#include "incidents/search/search_element.hpp"

#include <cmath>

namespace Tovrane {

void SearchArea::layOut(ReportBase& marker, Vec2 offset) {
    constexpr int kDefaultSearchTime = 6;  // game seconds
    // A reference, so the default that replaces 0 is also written back to the preferences.
    int& timeToSearch = PreferencesEdit::instance->timeToSearch;
    if (timeToSearch == 0) timeToSearch = kDefaultSearchTime;
    remainedSearchTime = static_cast<float>(timeToSearch);
    marker_ = &marker;
    attachTo(&marker);
    setLocalPosition(offset);
    // Comes last, because holdsRoad reads the position that the lines above establish. A sector
    // without a road stays inactive: units do not search it and nothing is hidden in it.
    setActive(holdsRoad());
}

bool SearchArea::covers(Vec2 point) const {
    const Vec2 away = point - position();
    // The edges belong to the square: with a side of 10, a point 5 away on one axis is inside and
    // one 5.1 away is not.
    return std::abs(away.x) <= kSide / 2 && std::abs(away.y) <= kSide / 2;
}

bool SearchArea::holdsRoad() const {
    return covers(ReportBase::getNearestPath(position()));
}

void SearchArea::startSearchingArea(PoliceBase& unit, bool patrolling) {
    // The order matters, since searchForTutorial can advance the lesson and must not do so for an
    // inactive sector.
    if (!isActive() || searchForTutorial(unit)) return;
    const GameManager& duty = *GameManager::instance;
    animating = true;
    // Each call takes off its own share, so several units finish sooner. A bonus of 2 brings 6
    // game seconds down to 3.
    remainedSearchTime -= duty.getGameTimeDelta() * unit.squad->getVehBuff(patrolling);
    if (remainedSearchTime >= 0) {
        // The grace is a fixed amount per call, not scaled by the frame time, so a paused game
        // must not collect it.
        if (duty.timeSpeed > 0) addTimeToReact();
    } else if (containsReport) {
        // In the lesson's NOTFOUND phase, the next branch ends the search in a sector without this
        // flag, and finishSearching brings the incident there.
        finishSearching(unit, patrolling, false);
    } else if (tutorial().state == TUTORIAL_PHASE::NOTFOUND) {
        tutorial().notifyAction(TUTORIALACTION::FOUND);
        finishSearching(unit, patrolling, true);
    } else {
        clearEmptySector(unit);
    }
}

void SearchArea::clickedAt(Vec2 point) {
    for (const Ref<ReportBase>& marker : GameManager::instance->reportList) {
        if (!marker) continue;
        for (const Ref<SearchArea>& cell : marker->searchCells) {
            // Does not stop at the first hit, so where the grids of two markers overlap, both
            // sectors are clicked.
            if (cell && cell->isActive() && cell->covers(point)) cell->clicked();
        }
    }
}

void SearchArea::clicked() {
    const TUTORIAL_PHASE phase = tutorial().state;
    if ((phase == TUTORIAL_PHASE::NOTFOUND || phase == TUTORIAL_PHASE::SEND_UNIT_TO_SEARCH) &&
        GameManager::instance->SelectedPoliceTeam) {
        clickedInTutorial = true;
    }
}

/// True when the lesson's script takes the place of the search.
bool SearchArea::searchForTutorial(PoliceBase& unit) {
    Tutorial& lesson = tutorial();
    // Other units get the same return value in the scripted phases, so they cannot search ahead of
    // the pupil.
    const bool isPupil = lesson.unitToSearch == &unit;
    switch (lesson.state) {
    case TUTORIAL_PHASE::SEND_UNIT_TO_SEARCH:
        if (isPupil) lesson.notifyAction(TUTORIALACTION::SEND_UNIT_TO_SEARCH);
        return true;
    case TUTORIAL_PHASE::STAY:
        if (isPupil) animating = true;
        return true;
    case TUTORIAL_PHASE::CLEAR:
        if (isPupil) {
            clearEmptySector(unit);
            lesson.notifyAction(TUTORIALACTION::NOTFOUND);
        }
        return true;
    default: return lesson.blockSearch();
    }
}

void SearchArea::addTimeToReact() {
    constexpr float kGraceForSearching = 1;  // game seconds per frame
    ReportInstance& visible = *marker_->reportInstance;
    visible.timeLeftToReact += kGraceForSearching;
    // The hidden half gets the same grace, so that it does not run out of time while its marker is
    // being searched.
    if (const auto search = SearchElement::of(*visible.eventScene); search && search->searchedReport) {
        search->searchedReport->reportInstance->timeLeftToReact += kGraceForSearching;
    }
}

void SearchArea::clearEmptySector(PoliceBase& unit) {
    // startSearchingArea ignores an inactive sector, so it is not searched again.
    setActive(false);
    unit.tellOnRadio("sectorClear");
}

void SearchArea::finishSearching(PoliceBase& unit, bool patrolling, bool isTutorial) {
    const auto visible = marker_->reportInstance;
    EventScene& scene = *visible->eventScene;
    const auto search = SearchElement::of(scene);
    // Without a search element there is nothing left to find, so the sector counts as empty.
    if (!search) return clearEmptySector(unit);
    // Null when the incident has already left the map; the steps below check for that.
    const Ref<ReportBase> hidden =
        ReportBase::isOnMap(search->searchedReport) ? search->searchedReport : nullptr;

    // The lesson decides where the incident is found, so it is brought to this sector before the
    // closing actions run.
    if (hidden && isTutorial) hidden->moveTo(ReportBase::getNearestPath(position()));
    search->executeActionsOnEnd();
    if (hidden && patrolling) unit.behaviour.GoToReport(*hidden);
    marker_->removeSearchArea();
    scene.removeElement(*search);
    // Asked after the search element is removed, so that the search itself no longer counts as
    // open work. A marker with other unfinished elements stays on the map.
    if (scene.isResolved()) closeMarker(unit, hidden);
    unit.tellOnRadio("finishSearch", PoliceBase::kRadioSeconds, true, {}, true);
}

void SearchArea::closeMarker(PoliceBase& finder, ReportBase* found) {
    const auto visible = marker_->reportInstance;
    if (found) {
        // A copy: an order takes the squad off the site.
        for (const auto& squad : std::vector(marker_->getTeamsOnSite())) squad->uiElement->GoToReport(*found);
    }
    // A marker made as a companion has no conversation and goes without being resolved by anyone.
    // This must happen before the report is destroyed.
    if (visible->conversation) marker_->resolvedBy(&finder);
    // Nobody must be left standing at, or driving to, a marker that is gone.
    GameManager::instance->destroyReportWithoutStats(visible);
}

}  // namespace Tovrane

/*
 * Turns the player's choices on the map into orders for units, reports and buildings, and keeps
 * the current selection and search highlight. A selection travels as an event: selectNextUnit
 * raises it through gameEvents, and the handler connected in SubscribeToEvents passes the unit to
 * SelectPolice, which stores it in SelectedPoliceTeam. mapPointSelected later reads that field to
 * decide who gets the order. InitializeObject readies newly spawned objects and ties their parts
 * to the same gameEvents.
 */
#include "citymap/view/city_imput.hpp"
#include "core/duty/game_manager.hpp"
#include "core/duty/screens/reinforcements.hpp"
#include "core/duty/screens/tutorial.hpp"
#include "core/services/pop_up_manager.hpp"
#include "field/units/object_base.hpp"
#include "field/units/police_base.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"
#include "incidents/search/search_area.hpp"

#include <algorithm>

namespace Tovrane {

// An empty reference is accepted and clears the selection. While a pop-up is open the call changes
// nothing.
void GameManager::SelectPolice(Ref<PoliceBase> police) {
    if (PopUpManager::instance->popUp) return;
    SelectedPoliceTeam = police;
    Tutorial& lesson = tutorial();
    lesson.notifyAction(TUTORIALACTION::SELECT);
    lesson.notifyAction(TUTORIALACTION::SELECT_UNIT_TO_SEARCH);
    using enum TUTORIAL_PHASE;
    // The state is read after the notifications above, which may move the lesson on. In phases
    // other than these three, unitToSearch keeps its value.
    if (lesson.state == SEND_UNIT_TO_SEARCH || lesson.state == CLEAR || lesson.state == NOTFOUND) {
        lesson.unitToSearch = police;
    }
    if (police) police->selectThis();
}

void GameManager::selectNextUnit() {
    const auto selected = std::ranges::find(policeList, SelectedPoliceTeam);
    if (selected == policeList.end()) return;
    // Wraps round: with A, B and C listed and C selected, the unit after it is A.
    const auto after = [this](auto unit) {
        return std::next(unit) == policeList.end() ? policeList.begin() : std::next(unit);
    };
    auto next = after(selected);
    if (!(*next)->interactable) {
        for (auto unit = policeList.begin(); unit != policeList.end(); ++unit) {
            if (!(*unit)->interactable) next = after(unit);
        }
    }
    // Twice, as a double tap, which makes the camera follow the unit.
    const Ref<PoliceBase> unit = *next;
    gameEvents.RaiseOnPoliceSelect(unit);
    gameEvents.RaiseOnPoliceSelect(unit);
}

void GameManager::mapPointSelected(Vec2 point) {
    SearchArea::clickedAt(point);
    const auto send = [point](PoliceBase& unit) { unit.GoToPoint(point); };
    Reinforcements& offer = reinforcements();
    // A chosen reinforcement takes the tap only when rightClickNum is 1. The selected unit then
    // stays where it is, even if canSendReinforcement refuses.
    if (!offer.checkReinforceHandler() || CityImput::rightClickNum != 1) {
        if (SelectedPoliceTeam) send(*SelectedPoliceTeam);
    } else if (offer.canSendReinforcement(nullptr)) {
        startRoutine(offer.startSpawnReinforcement(point, send));
    }
}

void GameManager::showAll() {
    allDisplayed = !allDisplayed;
    applyAllDisplayed();
}

void GameManager::applyAllDisplayed() {
    for (const auto& unit : policeList) unit->visual.showStatus(allDisplayed);
    for (const auto& building : infastructureList) building->pinShown = allDisplayed;
}

void GameManager::selectSearch(Ref<ReportBase> reportBase) {
    highlightSearchOf(*reportBase->reportInstance);
    reportBase->showAndFollow();
}

// The old marker has to be switched off before activeSearchRep is replaced, since
// changeActiveSearchState reaches only the current one. A report that is no marker leaves nothing
// highlighted.
void GameManager::highlightSearchOf(const ReportInstance& report) {
    changeActiveSearchState(false);
    activeSearchRep = report.isKind(ReportKind::kMarker) ? report.marker() : nullptr;
    changeActiveSearchState(true);
}

void GameManager::changeActiveSearchState(bool v) {
    if (activeSearchRep) activeSearchRep->searchHighlighted = v;
}

void GameManager::setAllReportsVisual(VISUAL_TYPES visualType) {
    for (const auto& marker : reportList) marker->setVisual(visualType);
}

void GameManager::setAllPoliceVisual(VISUAL_TYPES visualType) {
    for (const auto& unit : policeList) unit->setVisual(visualType);
}

void GameManager::SubscribeToEvents(GameEvents& events) {
    events.OnPoliceSelect.connect(*this, [this](Ref<PoliceBase> police) { SelectPolice(police); });
}

void GameManager::UnSubscribeFromEvents(GameEvents& events) {
    events.OnPoliceSelect.disconnect(*this);
}

void GameManager::InitializeObject(Engine::SceneObject& baseObject) {
    // A copy: a part may add parts while it readies itself.
    const std::vector<Engine::Part*> parts = baseObject.parts();
    for (Engine::Part* part : parts) {
        if (auto* initializable = dynamic_cast<IInitializable*>(part)) initializable->Initialize();
    }
    // Subscribing waits for a second pass, so that no part is connected to events while another
    // one in the list is still uninitialized.
    for (Engine::Part* part : parts) {
        if (auto* subscriber = dynamic_cast<IEventSubscriber*>(part))
            subscriber->SubscribeToEvents(gameEvents);
    }
}

}  // namespace Tovrane

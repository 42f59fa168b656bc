/*
 * Keeps the work a search still needs, lets members on site wear it down, and shows the hidden
 * incident once none is left. The element belongs to a scene and only refers to the incident,
 * which may leave the map before the search is over.
 */
#include "incidents/search/search_element.hpp"

#include "core/duty/game_manager.hpp"
#include "core/duty/screens/tutorial.hpp"
#include "core/services/wendrax_manager.hpp"
#include "field/scene/element_codes.hpp"
#include "field/scene/event_scene.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"

namespace Tovrane {

SearchElement::SearchElement(float searchWork, Ref<ReportBase> reportToSearch, EventScene* owner)
    : EventElement(owner), work(searchWork), searchedReport(std::move(reportToSearch)) {
    // Calls' authors read the end of a search as this action; the reveal itself follows it.
    actionOnEnd = "reveal";
    iconName = "Icons/OnSitePictures/OnSitePic_Searching";
    typeName = WendraxManager::Get("ee.search");
}

std::shared_ptr<SearchElement> SearchElement::of(const EventScene& markerScene) {
    return std::dynamic_pointer_cast<SearchElement>(markerScene.getElement(EventScene::kSearchId));
}

std::string SearchElement::getCode() const {
    return ElementCode::kSearch;
}

bool SearchElement::resolve(MemberBehavior& member) {
    const TUTORIAL_PHASE phase = tutorial().state;
    // In these two tutorial phases no work is deducted and the job is reported as unfinished, even
    // if the work is already at zero.
    if (phase == TUTORIAL_PHASE::START_SEARCH || phase == TUTORIAL_PHASE::SEND_UNIT_TO_MARKER) return false;
    work -= workThisFrame(member);
    timeToResolve = work;
    return isResolved();
}

void SearchElement::executeActionsOnEnd() {
    EventElement::executeActionsOnEnd();
    reveal();
}

void SearchElement::reveal() {
    // Tested first because everything below reaches through the incident; once it has left the
    // map, the search ends without showing anything.
    if (!ReportBase::isOnMap(searchedReport)) return;
    ReportInstance& found = *searchedReport->reportInstance;
    searchedReport->hided = false;
    searchedReport->showAndFollow();
    found.ofType->iconSprite = found.getIcon();
    GameManager::instance->addIncidentRow(searchedReport);
}

}  // namespace Tovrane

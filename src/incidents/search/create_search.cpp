/*
 * Splits a search into two reports at the same place: a visible marker that carries the sectors,
 * and a hidden incident to be found. A search that was phoned in becomes the marker itself and
 * gets a hidden companion; any other search is the hidden half and gets a marker as companion.
 * Both halves must be on the map before the search element and the sectors are added, because
 * these steps use their markers. Last, the hidden half is moved into one of the sectors.
 */
#include "core/duty/game_manager.hpp"
#include "core/duty/screens/tutorial.hpp"
#include "core/model/person_details.hpp"
#include "engine/random.hpp"
#include "engine/text.hpp"
#include "field/scene/event_person.hpp"
#include "field/scene/event_scene.hpp"
#include "incidents/events/scenario_event.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"
#include "incidents/reports_generator.hpp"
#include "incidents/search/search_area.hpp"
#include "incidents/search/search_element.hpp"

namespace Tovrane {
namespace {

/// The other half of the pair, on the map at the same place, with nothing on site.
std::shared_ptr<ReportInstance> addCompanion(const ReportInstance& report, const char* kind) {
    // A type of its own, so that changing the kind does not touch the original. Counts that are
    // not copied stay 0, which is why the companion's scene starts without suspects or injured.
    auto type = std::make_shared<ReportType>();
    type->name = report.ofType->name;
    type->description = report.ofType->description;
    type->searchArea = report.ofType->searchArea;
    type->type = kind;
    auto companion = std::make_shared<ReportInstance>(std::move(type));
    companion->timeLeftToReact = report.ofType->timeToReact;
    companion->lat = report.lat;
    companion->lon = report.lon;
    companion->address = report.address;
    // Puts the companion on the map at once, since createSearch goes on to use its marker.
    GameManager::instance->createReportBase(companion);
    return companion;
}

/// The caller stays at the visible marker; what the call marks as "toSearch" goes into hiding.
void splitCallScene(const std::shared_ptr<ReportInstance>& visible, ReportInstance& hidden) {
    GameManager& duty = *GameManager::instance;
    // Set first, so that the report is already a marker when it goes on the map.
    visible->ofType->type = ReportKind::kMarker;
    duty.createReportBase(visible);
    for (const auto& element : visible->eventScene->getElements()) {
        if (!Text::contains(element->elementProperties, "toSearch")) continue;
        visible->eventScene->removeElement(*element);
        // The element was made for the visible scene and must point to its new one before it is
        // added there.
        element->scene = hidden.eventScene.get();
        hidden.eventScene->addElement(element->id, element);
    }
    hidden.AARspecials = visible->AARspecials;  // the elements that moved still name their entries
    // The companion's type has no counts to derive an icon from, so the icon is refreshed once the
    // elements have moved in.
    hidden.ofType->iconSprite = hidden.refreshIcon();
}

/// A missing child looks like a child.
void castMissingPerson(const ReportInstance& report) {
    const std::string& id = report.ofType->id;
    const bool isChild = id == "rep_takenchild" || id == "rep_missingchild";
    // "injured0" is the first casualty that addInjured creates. The cast gives null when there is
    // none or it is not a person, and then nothing changes.
    const auto person = std::dynamic_pointer_cast<EventPerson>(report.eventScene->getElement("injured0"));
    if (!person || (!isChild && id != "rep_missingold")) return;
    // The person was drawn at random earlier, so the face and the rest are redone once the type is
    // known.
    person->appearance->type = isChild ? "Children" : "Old";
    person->appearance->setFaceroot();
    person->appearance->randomizeRest();
}

void hideInASector(ReportBase& hidden, ReportBase& visible) {
    constexpr int kStray = 3;  // world units
    hidden.hided = true;
    // The lesson lets its pupil find the incident in whichever sector comes second.
    if (tutorial().state == TUTORIAL_PHASE::START_SEARCH) return;
    visible.searchHighlighted = false;
    // A copy, so that dropping the inactive sectors leaves the marker's own grid whole. layOut
    // switches off the sectors that hold no road.
    auto sectors = visible.searchCells;
    std::erase_if(sectors, [](const auto& cell) { return !cell->isActiveSelf(); });
    if (sectors.empty()) return;
    SearchArea& sector = *Engine::random().pick(sectors);
    // The flag by which startSearchingArea recognises the right sector. It must go to the same
    // sector that the incident is moved to.
    sector.containsReport = true;
    hidden.setNearestPossiblePosition(sector.position(), kStray);
}

}  // namespace

Ref<ReportBase> ReportsGenerator::createSearch(const std::shared_ptr<ReportInstance>& searchRep) {
    // A conversation is what sets a phoned-in search apart from the others.
    const bool phonedIn = searchRep->conversation != nullptr;
    const auto companion = addCompanion(*searchRep, phonedIn ? ReportKind::kSearch : ReportKind::kMarker);
    const auto& visible = phonedIn ? searchRep : companion;
    const auto& hidden = phonedIn ? companion : searchRep;
    // Linked both ways, so that either half can reach the other.
    visible->searchPartner = hidden;
    hidden->searchPartner = visible;
    if (phonedIn) {
        // Only a phoned-in report is put on the map here. In the other case searchRep is expected
        // to have its marker already.
        splitCallScene(visible, *hidden);
    } else {
        castMissingPerson(*hidden);
    }

    EventScene& scene = *visible->eventScene;
    // Read from searchRep, whichever half that is, because the companion's type leaves searchWork
    // at 0.
    const auto work = static_cast<float>(searchRep->ofType->searchWork);
    scene.addElement(EventScene::kSearchId, std::make_shared<SearchElement>(work, hidden->marker(), &scene));
    ScenarioEvent::setEventIcon(*visible, ScenarioEvent::iconType::search);
    // Has to come before hideInASector, which chooses among the sectors created here.
    visible->marker()->spawnSearchArea();
    hideInASector(*hidden->marker(), *visible->marker());
    return visible->marker();
}

}  // namespace Tovrane

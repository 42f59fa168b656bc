/*
 * Takes reinforcements from offer to arrival. A fixed list of vehicle ids becomes the offers of a
 * duty, a tapped offer waits as chosen_ until a place is given, and startSpawnReinforcement then
 * takes the choice, pays and hands over to spawnReinforcement. Spawns go one at a time, held back
 * by waitingForReinforcement. Each remembers the value of dutiesEnded_ it began with, so one that
 * outlives its duty stops at its next check.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "citymap/city_data.hpp"
#include "citymap/nearest_point.hpp"
#include "citymap/view/camera_work.hpp"
#include "citymap/view/city_imput.hpp"
#include "core/duty/game_manager.hpp"
#include "core/model/game_content.hpp"
#include "core/model/level_data.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/input.hpp"
#include "field/scene/event_scene.hpp"
#include "field/units/police_base.hpp"
#include "gameui/duty/unit_panel.hpp"
#include "gameui/duty/units_tab.hpp"
#include "incidents/events/scenario_event.hpp"
#include "incidents/report_instance.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane {
namespace {

constexpr std::array kOffer{"ve_polhelibig", "ve_swatvan",   "ve_searchheli", "ve_policevan", "ve_fireplane",
                            "ve_medheli",    "ve_firetruck", "ve_techtruck",  "ve_polvan",    "ve_polheli",
                            "ve_fireheli",   "ve_medvan",    "ve_armyvan"};
constexpr float kArrivalDelay = 3.f;  // game seconds
/// How far outside a city without spawn points reinforcements start, as a share of its size.
constexpr double kOutskirts = 0.1;

bool costsReputation(const PoliceVehicleType& type) {
    return type.type == "army";
}

bool canBuyReinforcement(const PoliceVehicleType& type) {
    // An army type does not depend on the cash. Any other type with an upkeep of 300 can be bought
    // at 300 but not at 299.
    return costsReputation(type) || GameManager::instance->levelData->cash >= type.upkeep;
}

void payForReinforcement(const PoliceVehicleType& type) {
    if (costsReputation(type)) {
        GameManager::instance->addReputation(static_cast<float>(type.upkeep));
    } else {
        GameManager::instance->levelData->addCash(-type.upkeep);
    }
}

bool burns(const ReportInstance& incident) {
    return incident.ofType->firework > 0 || incident.eventScene->getElement("megafire");
}

/// One above the highest in use: counting the rows would repeat a number once a unit has left or stayed home.
int nextSquadNumber() {
    int highest = 0;
    // With interactable squads 1, 2 and 5 the result is 6; with none it is 1.
    for (const auto& unit : GameManager::instance->policeList) {
        if (unit->interactable) highest = std::max(highest, unit->squad->squadNo);
    }
    return highest + 1;
}

void placeAtEntryNearest(PoliceBase& unit, Vec2 target) {
    const CityData& city = *CityData::instance;
    // The target comes in map coordinates while the search wants longitude and latitude, so it is
    // converted first.
    if (const NearestPoint entry(city.toLonLat(target.x, target.y), "spawnpoint"); entry.found) {
        unit.setLocation(entry.lat, entry.lon);
    } else {
        // North-west of the city: with y from 50 to 51 and x from 10 to 12, the unit starts at
        // latitude 51.1 and longitude 9.8.
        unit.setLocation(city.ymax + (city.ymax - city.ymin) * kOutskirts,
                         city.xmin - (city.xmax - city.xmin) * kOutskirts);
    }
}

}  // namespace

void UnitsTab::start() {
    // Without game content the list stays empty here, and addReinforcementPanels fills it later.
    if (GameContent::instance) generateReinforcements();
}

void UnitsTab::generateReinforcements() {
    Log::warning("FILLING REINFORCEMENTS");
    // Filling twice would append the ids again and show each offer double.
    if (!reinforcementList_.empty()) return;
    for (const char* id : kOffer) reinforcementList_.push_back(GameContent::instance->getVehicleTypeById(id));
    Log::warning("REINFORCEMENTS FILLED {}", reinforcementList_.size());
}

void UnitsTab::addReinforcementPanels() {
    if (reinforcementList_.empty()) {
        Log::warning("REINFORCEMENTS FILLING AGAIN BECAUSE 0 {}", reinforcementList_.size());
        generateReinforcements();
    }
    activeReinforcements_.clear();
    const bool snowedIn = ScenarioEvent::isBlizzard();
    for (const VehicleType& type : reinforcementList_) {
        // In a blizzard a type with a speedModif of 0 is left out, while one with 0.5 stays on
        // offer.
        if (!snowedIn || type->speedModif > 0) activeReinforcements_.push_back(type);
    }
    refreshOffers();
}

void UnitsTab::clearReinforcements() {
    // Counted up so that a spawn still waiting finds its duty over when it next wakes.
    ++dutiesEnded_;
    // A spawn cut short by the end of its duty returns without clearing this flag; left set, it
    // would hold up the spawns of the next duty.
    waitingForReinforcement = false;
    resetSelectedReinforce();
    activeReinforcements_.clear();
    refreshOffers();
    showTab(Units);
}

void UnitsTab::refreshOffers() {
    KeyedListModel::Rows rows;
    for (const auto& type : activeReinforcements_) {
        const int no = static_cast<int>(rows.size()) + 1;
        rows.push_back(UnitPanel::forReinforcement(no, *type, canBuyReinforcement(*type)));
    }
    offers_.setRows(rows);
    shownCash_ = GameManager::instance->levelData->cash;
    Q_EMIT offerChanged();
}

void UnitsTab::selectReinforcement(const QString& vehicleID) {
    const auto offer =
        std::ranges::find(activeReinforcements_, vehicleID.toStdString(), &PoliceVehicleType::id);
    // The tapped row may be out of date, so the offer is looked up and its price checked again. An
    // id that is not on offer changes nothing.
    if (offer == activeReinforcements_.end() || !canBuyReinforcement(**offer)) return;
    choose(*offer);

    const bool plane = chosen_->id == PoliceBase::kFirePlaneId;
    PopUpManager& popup = *PopUpManager::instance;
    popup.showMessage(
        WendraxManager::Get(plane ? "popUp.reinforcements.firePlane" : "popUp.reinforcementsMobile"), false);
    popup.addListenerToButton(PopUpManager::Button::Cancel,
                              [] { reinforcements().resetSelectedReinforce(); });

    // Not through the selection event, which would drop the choice again.
    if (const auto unit = std::exchange(GameManager::instance->SelectedPoliceTeam, {})) {
        unit->visual.isSelected = false;
    }
}

void UnitsTab::resetSelectedReinforce() {
    // Without a choice there is no hint to take down, and going on could hide a message that has
    // nothing to do with reinforcements.
    if (!chosen_) return;
    choose(nullptr);
    // A modal box that has taken the hint's place is somebody else's.
    if (!PopUpManager::instance->popUp) PopUpManager::instance->hidePopUp();
}

// Changes of chosen_ go through here, so that rightClickNum starts again at 0 and QML hears of the
// new id.
void UnitsTab::choose(VehicleType type) {
    chosen_ = std::move(type);
    CityImput::rightClickNum = 0;
    Q_EMIT offerChanged();
}

QString UnitsTab::linkedReinforcementID() const {
    return chosen_ ? toQt(chosen_->id) : QString();
}

bool UnitsTab::canSendReinforcement(const ReportInstance* targetRep) {
    // A fire plane needs an incident that burns, so a null targetRep refuses it; the other types
    // may go anywhere. A refusal keeps the choice, and the player can point to another place.
    if (chosen_ && (chosen_->id != PoliceBase::kFirePlaneId || (targetRep && burns(*targetRep)))) return true;
    CityImput::rightClickNum = 0;
    return false;
}

Routine UnitsTab::startSpawnReinforcement(Vec2 target, FirstOrder order) {
    while (Engine::input().pointerHeld) co_await Engine::nextFrame();
    // Copied before the reset, which empties chosen_. If the choice was cancelled while the
    // pointer was held, the copy is null and nothing is paid.
    const VehicleType type = chosen_;
    resetSelectedReinforce();
    if (!type) co_return;
    // The list stays open for a change of mind until the place is given.
    tabController_.close();
    payForReinforcement(*type);
    // The payment may have put other offers out of reach, so the rows are renewed at once.
    refreshOffers();
    co_await spawnReinforcement(type, target, order);
}

// The parameters are taken by value because the coroutine keeps its own copies across the waits,
// whereas a reference could outlive its object.
Routine UnitsTab::spawnReinforcement(VehicleType type, Vec2 target, FirstOrder order) {
    GameManager& game = *GameManager::instance;
    const int duty = dutiesEnded_;
    // A spawn that began at a count of 4 sees 5 once its duty has been cleared. That holds even if
    // the next duty is already running, which the two mode flags alone would not reveal.
    const auto isOver = [&] { return duty != dutiesEnded_ || (!game.dutyMode && !game.deploymentMode); };

    while (waitingForReinforcement) co_await Engine::nextFrame();
    if (isOver()) co_return;
    // Also keeps the selections below from dropping a further reinforcement that has been chosen meanwhile.
    waitingForReinforcement = true;
    // During deployment there is no delay. The check is repeated after each wait, since the duty
    // may have ended in the meantime.
    if (game.dutyMode) co_await ScenarioEvent::waitByGameplayTime(kArrivalDelay);
    if (isOver()) co_return;

    const auto squad = game.levelData->generateUnassignedRandomSquad(type->id);
    squad->squadNo = nextSquadNumber();
    const Ref<PoliceBase> unit = game.CreatePoliceBase(squad, true, true);
    placeAtEntryNearest(*unit, target);
    unit->visual.showStatus(game.allDisplayed);
    CameraWork::instance->follow(unit, false);
    game.gameEvents.RaiseOnPoliceSelect(unit);

    co_await Engine::endOfFrame();
    if (isOver()) co_return;
    order(*unit);
    unit->tellOnRadio("reinforcement", PoliceBase::kRadioSeconds, true, {}, true);
    game.gameEvents.RaiseOnPoliceSelect({});
    // Released only after the last selection event, for until then the flag protects a newly
    // chosen reinforcement. A spawn waiting in the loop above can now go on.
    waitingForReinforcement = false;
}

}  // namespace Tovrane

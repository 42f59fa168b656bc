/*
 * Drives a duty from a test: builds the scene, adds squads, units and incidents, and steps the
 * clock until the wanted state is reached. A duty starts either through startDuty, which goes
 * through deployment and its overlay, or through startEmptyDuty, which sets the deployment state
 * by hand. Both end in the game manager's own startDuty.
 */
#include "support/duty_test.hpp"

#include "campaign/level_data_generator.hpp"
#include "citymap/city_data.hpp"
#include "citymap/map_files.hpp"
#include "core/duty/duty_rules.hpp"
#include "core/foundation/prefabs_database.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/preferences_edit.hpp"
#include "core/services/tip_manager.hpp"
#include "incidents/events/scenario_event.hpp"
#include "incidents/reports_generator.hpp"

namespace Tovrane::Testing {
namespace {

// Both addIncident overloads end here. Place and address are filled in before createReportBase
// runs.
std::shared_ptr<ReportInstance> putOnMap(std::shared_ptr<ReportInstance> report, Vec2 place) {
    report->setPlace(place);
    report->address = "100 Test Street";
    report->createReportBase(place, false);
    return report;
}

bool isOverlayGone() {
    return !TipManager::instance->loader;
}

}  // namespace

DutyTest::DutyTest(Windows windows) {
    openGameScene(windows);
}

void DutyTest::openGameScene(Windows windows) {
    createServices();
    GridTown::install();
    Preferences::showTutorial = false;
    Preferences::showTotd = false;
    Preferences::searchTutorialCompleted = true;
    createDutyRules();
    if (windows == Windows::Fake) {
        PrefabsDatabase::instance->AddToDictionary(
            PrefabSetItem::of<FakeIncidentWindow>(IncidentWindow::kTemplate));
    }
    // GridTown::install has set cityID and written this file, so it has to run earlier.
    CityData::instance->LoadMapOptWrapped(mapFilePath(Preferences::cityID));
    duty().levelData = std::make_shared<LevelData>();
    game().difficulty = 1;
    game().answerCalls = false;
    game().reportsNullPopulatities = true;
    step();
}

std::shared_ptr<PoliceSquad> DutyTest::addSquad(const std::string& vehicle, int members) {
    return LevelDataGenerator::generateRandomSquad(game(), vehicle, members);
}

void DutyTest::addBuildings() {
    LevelDataGenerator::makeInfrastructure(game());
    duty().createObjects();
}

void DutyTest::deploy() {
    if (game().squads.empty()) {
        for (const char* vehicle : {"ve_polcar", "ve_medvan", "ve_firetruck"}) addSquad(vehicle);
    }
    duty().startDeployment();
    ASSERT_TRUE(runUntil(isOverlayGone));
    if (game().scenarioEvent && game().scenarioEvent->warningBeforeStart) {
        PopUpManager::instance->press(PopUpManager::Button::Confirm);
        // The overlay was already gone before the press, so isOverlayGone alone could be true at
        // once. Asking for deploymentMode as well makes the wait last until deployment has really
        // begun.
        ASSERT_TRUE(runUntil([] { return duty().deploymentMode && isOverlayGone(); }));
    }
}

void DutyTest::startDuty() {
    deploy();
    duty().startDuty();
    // The popup's text goes into the failure message, as it may say why the duty did not start.
    ASSERT_TRUE(duty().dutyMode) << PopUpManager::instance->popUpText;
}

void DutyTest::startEmptyDuty() {
    MapBase::instance->setActive(true);
    duty().deploymentMode = true;
    duty().shownScreen = GameManager::Screen::Duty;
    // No deployment has run to set the remaining time, so it is taken from the settings here.
    duty().timeLeft = PreferencesEdit::instance->dutyTimeDef;
    duty().startDuty();
}

void DutyTest::settle() {
    duty().endDuty();
    ASSERT_TRUE(runUntil(isOverlayGone));
}

Ref<PoliceBase> DutyTest::addUnit(const std::string& vehicle, Vec2 place, int members) {
    const auto squad = addSquad(vehicle, members);
    squad->assignedToPlace = duty().VectToLatLon(place.x, place.y);
    return duty().CreatePoliceBase(squad, true, false);
}

std::shared_ptr<ReportInstance> DutyTest::addIncident(const std::string& typeId, Vec2 place) {
    return putOnMap(std::make_shared<ReportInstance>(duty().reportGenerator->reportTypes[typeId]), place);
}

std::shared_ptr<ReportInstance> DutyTest::addIncident(ReportType type, Vec2 place) {
    // The type moves into a shared pointer of its own, so changing it touches no entry of the
    // table.
    return putOnMap(std::make_shared<ReportInstance>(std::make_shared<ReportType>(std::move(type))), place);
}

void DutyTest::runGame(float seconds) {
    double left = seconds;
    // Each frame takes kFrame times the speed off the rest: one game second needs 30 steps at
    // speed 1 and 15 at speed 2. The margin of a thousandth of a frame keeps a rounding remainder
    // from costing an extra step.
    while (left > kFrame / 1000) {
        // At speed 0 nothing would be subtracted and the loop would never end.
        ASSERT_GT(duty().timeSpeed, 0) << left << " game seconds are still to run";
        step();
        // The speed is read after the step, so a change made during a frame counts for that whole
        // frame.
        left -= kFrame * duty().timeSpeed;
    }
}

}  // namespace Tovrane::Testing

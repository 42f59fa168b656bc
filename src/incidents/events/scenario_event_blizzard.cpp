/*
 * Turns a duty into a snowstorm. Deployment switches the snow on, and loading picks the calls by
 * day and game mode. The timeline then reweights the random incidents, collects the units that are
 * slow in snow into blockableSquad, and starts a loop that now and then strands one of them while
 * it is under way. The first such case pauses the game for an explanation, and a stored preference
 * keeps that from happening again.
 */
#include "incidents/events/scenario_event_blizzard.hpp"

#include "citymap/city_data.hpp"
#include "core/duty/screens/incident_window.hpp"
#include "core/model/level_data.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/preferences_edit.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/preference_store.hpp"
#include "engine/random.hpp"
#include "field/units/police_base.hpp"
#include "incidents/calls/event_call_variants.hpp"
#include "incidents/calls/scenario_conversations.hpp"
#include "incidents/events/running_duty.hpp"
#include "incidents/events/scenario_event_behaviour.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"
#include "incidents/reports_generator.hpp"

#include <algorithm>

namespace Tovrane {
namespace {

bool isDailyRoutine() {
    return LevelData::isCareer && LevelData::careerMode == CareerModes::DAILYROUTINE;
}

// Clears the flag both in memory, which makeBlizzard reads, and in the preference store, then
// gives the game back the speed it had before the pause.
void TurnOffStuckInSnowPopUp(float timeSpeed) {
    Preferences::showStuckInSnowPopUp = false;
    Engine::prefs().setSwitch("showStuckInSnowPopUp", false);
    duty().SetTimeSpeedMx(timeSpeed, false);
}

}  // namespace

ScenarioEventBlizzard::ScenarioEventBlizzard() {
    duties = LevelData::isCareer ? std::vector{1, 2} : std::vector{0, 1};
    warningBeforeStart = true;
    eventsTypes = {"rep_bridgejam",     "rep_broken",   "rep_caraccident", "rep_car_accident", "rep_car_bump",
                   "rep_tree",          "rep_electric", "rep_elevator",    "rep_pedehit",      "rep_twist",
                   "rep_contrincident", "rep_flulike",  "rep_collapse",    "rep_fall"};
}

void ScenarioEventBlizzard::generateOnDeploy() {
    ScenarioEventBehaviour::instance->snowing = true;
}

void ScenarioEventBlizzard::loadEventConversations() {
    const int day = dayOf(EventId::kBlizzard);
    if (!runsOn(day)) return;
    if (day == duties.front()) {
        FirstDayConversations();
    } else {
        SecondDayConversations();
    }
    // Comes last, because the regular calls fill only the slots that the day's own calls have
    // left.
    if (isDailyRoutine()) fillWithRegularCalls();
}

void ScenarioEventBlizzard::FirstDayConversations() {
    addCall("anch1iceman");
    addCall("anch3nopower");
    if (isDailyRoutine()) {
        addCall("anch2truck");
    } else {
        addCall(EventCallVariants::kBlizzardFirstTruck);
    }
}

void ScenarioEventBlizzard::SecondDayConversations() {
    if (isDailyRoutine()) {
        addCall("genhomeless");
        addCall("gensearch");
    } else {
        addCall(EventCallVariants::kBlizzardHomeless);
        addCall(EventCallVariants::kBlizzardSearch);
        addCall(EventCallVariants::kBlizzardSecondTruck);
    }
}

void ScenarioEventBlizzard::fillWithRegularCalls() {
    const LevelData& game = LevelData::require();
    // Before the duty has started, its clock is not set yet.
    const float dutyTime = duty().dutyMode ? duty().timeLeft : PreferencesEdit::instance->dutyTimeDef;
    // One slot for each longest call interval: 600 seconds at 60 each make 10 slots, so with 3
    // calls loaded 7 more are drawn. The lower bound of 1 prevents a division by zero. The loop
    // counts slots and not the list, so it ends even when no conversation is to be had.
    const int room = static_cast<int>(dutyTime) / std::max(1, game.callTimesMax);
    for (auto slot = std::ssize(dutyConversations); slot < room; ++slot) {
        if (auto call = game.scenarioConversations->getConversation())
            dutyConversations.push_back(std::move(call));
    }
}

int ScenarioEventBlizzard::winterPopularity(const ReportType& type) const {
    if (type.type == ReportKind::kBlizzard) return 10;
    // Must precede the list test: "rep_bridgejam" is in eventsTypes too and would otherwise weigh
    // 7 to 9 instead of 3. Types that match no test here get 0 and drop out for the duty.
    if (type.id == "rep_bridgejam") return 3;
    if (std::ranges::find(eventsTypes, type.id) != eventsTypes.end()) return Engine::random().between(7, 9);
    const bool isCrimeInAnyWeather =
        type.id == "rep_house_invade" || type.id == "rep_family_abuse" || type.id == "rep_beating";
    return isCrimeInAnyWeather ? Engine::random().between(1, 6) : 0;
}

Routine ScenarioEventBlizzard::timeline() {
    ReportsGenerator& generator = *duty().reportGenerator;
    for (const auto& [id, type] : generator.reportTypes) type->popularity = winterPopularity(*type);
    generator.updatePopularity();

    Log::warning("BLIZZARD START!");
    ScenarioEventBehaviour::instance->playBackgroundMusic("Audio/bg_blizzard", true);
    // Filled once, before makeBlizzard starts drawing from it; a unit that joins the duty later is
    // not added.
    for (const auto& unit : duty().policeList) {
        if (unit->squad->vehicleType().speedModif < 1) blockableSquad.push_back(unit);
    }
    start(makeBlizzard());
    co_await playConversations(nullptr);
}

Routine ScenarioEventBlizzard::makeBlizzard() const {
    while (duty().timeLeft > 0) {
        co_await waitByGameplayTime(30);
        const Ref<PoliceBase> unit = drawUnitUnderWay();
        const bool explain = Preferences::showStuckInSnowPopUp;
        // While the explanation is still due, no squad gets stuck during a conversation, as the
        // notice would interrupt it. Each skipped turn costs another 30 game seconds.
        if (!unit || (explain && duty().isRollingConversation())) continue;
        const auto stuck = SpawnStuckInSnow(*unit);
        if (stuck && explain) co_await explainStuckInSnow(stuck);
    }
}

Ref<PoliceBase> ScenarioEventBlizzard::drawUnitUnderWay() const {
    if (blockableSquad.empty()) return nullptr;
    // Of two or more, the last is spared.
    const int last = std::max(0, static_cast<int>(blockableSquad.size()) - 2);
    // With four units the draw covers indices 0 to 2, with one just index 0. A unit that is gone
    // or not on its way gives null, and there is no second draw.
    const Ref<PoliceBase>& unit = blockableSquad[static_cast<std::size_t>(Engine::random().between(0, last))];
    return unit && unit->behaviour.behaviourState == &unit->behaviour.stateOnway ? unit : nullptr;
}

std::shared_ptr<ReportInstance> ScenarioEventBlizzard::SpawnStuckInSnow(PoliceBase& squadToBlock) {
    auto report = duty().reportGenerator->newReportByID("rep_squadblock");
    if (!report) return nullptr;
    report->ignorable = false;
    // The place has to be set before the address, which is looked up from the report's lat and
    // lon.
    report->setPlace(squadToBlock.position());
    report->address =
        ReportInstance::randomAddressOn(CityData::instance->getWayNameFor(report->lat, report->lon));
    // The incident lies where the squad already is, so sending the squad there halts it on the
    // spot.
    squadToBlock.behaviour.GoToReport(*report->createReportBase(squadToBlock.position(), true));
    return report;
}

/// The first time ever, the game stops to show the player what has happened.
Routine ScenarioEventBlizzard::explainStuckInSnow(std::shared_ptr<ReportInstance> report) {
    duty().showReportPanel(report);
    while (report->marker() && !report->marker()->OnSiteWindow()) co_await Engine::nextFrame();
    const Ref<ReportBase> marker = report->marker();
    if (!marker) co_return;

    // Read before the pause, since afterwards it would be the paused speed that gets restored.
    const float speed = duty().timeSpeed;
    duty().SetTimeSpeedMx(GameSpeed::kPaused, false);
    report->reportWindow->showReportDetailsPanel();
    // Counted by the engine, as the game clock stands still during the pause. The marker can
    // vanish meanwhile, hence the new test after it.
    co_await Engine::seconds(0.5f);
    if (marker) marker->showAndFollow();
    co_await Engine::seconds(1);
    // Were the notice to replace the quit dialog, nothing would ever lift that dialog's pause.
    while (duty().gamePaused) co_await Engine::nextFrame();
    // Captures the speed by value, because the notice may be closed long after this routine has
    // ended.
    const auto resume = [speed] { TurnOffStuckInSnowPopUp(speed); };
    PopUpManager::instance->displayPopUp(WendraxManager::Get("popup.message.stuckinsnow"), resume);
}

}  // namespace Tovrane

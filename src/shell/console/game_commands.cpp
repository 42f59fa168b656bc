/*
 * Runs the console commands that act on a city game: money, reports, calls, events, saves and
 * resets. Handlers reach the game through `game()` or `city()`, which throw a `Refusal` when no
 * level is loaded, so the code after them can use the controller without a check of its own. Where
 * a command has further conditions, it tests them before it changes the level.
 */
#include "core/duty/game_manager.hpp"
#include "core/model/level_data.hpp"
#include "core/model/save_paths.hpp"
#include "core/services/preferences_edit.hpp"
#include "engine/files.hpp"
#include "engine/random.hpp"
#include "engine/scene.hpp"
#include "incidents/calls/conversation_import.hpp"
#include "incidents/events/scenario_event.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"
#include "incidents/reports_generator.hpp"
#include "shell/console/console_command.hpp"

namespace Tovrane::Console {
namespace {

namespace fs = std::filesystem;

constexpr int kGift = 1'000'000;
constexpr float kReputationGift = 100;

/// The duty controller, with its city game loaded.
GameManager& game() {
    if (!LevelData::current()) throw Refusal("This command needs a running game!");
    return *GameManager::instance;
}

// Goes through `game()`, so it refuses in the same way before `levelData` is followed.
LevelData& city() {
    return *game().levelData;
}

// The files depend on the way of playing: a free game has one, while a single-city career has both
// a last save and a checkpoint, which must go together. A mode without a case gives an empty list,
// and `resetLevel` then only reloads the scene.
std::vector<fs::path> savesOfCurrentWay(const std::string& cityId) {
    if (!LevelData::isCareer) return {SavePaths::freeGame(cityId)};
    switch (LevelData::careerMode) {
    case CareerModes::UNIQUE: return {SavePaths::story(cityId)};
    case CareerModes::DAILYROUTINE: return {SavePaths::dailyRoutine(cityId)};
    case CareerModes::SINGLECITY:
        return {SavePaths::oneCityLastSave(cityId), SavePaths::oneCityCheckpoint(cityId)};
    }
    return {};
}

const std::string& currentCityId() {
    // The id becomes part of file names that are deleted or written, so one that is not safe for a
    // path is refused here.
    if (!Files::isSafeId(Preferences::cityID)) throw Refusal("No city is chosen!");
    return Preferences::cityID;
}

}  // namespace

void giveMoney(const Line& line) {
    // The limit is lowered instead of the cash raised, since the sum itself could overflow. With a
    // 32-bit int the largest cash accepted is 2,146,483,647, which the gift brings exactly to the
    // maximum.
    if (city().cash > std::numeric_limits<int>::max() - kGift) throw Refusal("The vault is full!");
    line.reply("1.000.000$ has been added.");
    city().addCash(kGift);
}

void resolveAll(const Line& line) {
    if (!game().dutyMode) throw Refusal("Start duty to resolve reports!");
    if (game().reportList.empty()) throw Refusal("No reports!");
    line.reply("All reports are resolved!");
    // Walks a copy, because destroying a report may change `reportList` during the loop. A marker
    // in the copy may be off the map by its turn, hence the test. Units are detached first, while
    // the marker still has its report.
    for (const auto& marker : std::vector(game().reportList)) {
        if (!ReportBase::isOnMap(marker)) continue;
        marker->reportInstance->detachAllAsigned("resolved");
        game().DestroyReportBase(marker);
        ++city().statistics.reportsDoneTotal;
    }
}

void finishDuty(const Line& line) {
    line.reply("Duty has been finished.");
    game().endDuty();
    game().timeLeft = 0;
}

void saveGame(const Line& line) {
    line.reply(city().SaveXML() ? "Game has been saved." : "Game could not be saved!");
}

void loadGame(const Line& line) {
    Engine::scene().load("Game");
    line.reply("Game has been loaded.");
}

void resetLevel(const Line& line) {
    // Worked out before the first reply, so a missing city id stops the command with nothing
    // deleted.
    const std::vector<fs::path> saves = savesOfCurrentWay(currentCityId());
    line.reply("Resetting level...");
    // A save that was never made is no error, as `remove` just returns false. A file that cannot
    // be removed throws, and the scene is then not reloaded.
    for (const fs::path& save : saves) fs::remove(save);
    Engine::scene().load("Game");
    line.reply("Level has been reset.");
}

void makeBaseSave(const Line& line) {
    const fs::path file = Engine::paths().assets / "Resources/Scenarios" / (currentCityId() + ".xml");
    line.reply((city().Save(file) ? "Base save made at " : "Base save could not be made at ") +
               file.string());
}

void startCall(const Line& line) {
    const std::string id = line.idArgument();
    GameManager& manager = game();
    line.reply("starting call " + id);
    // Kept for `retestCall`, which starts the same conversation again without an argument.
    PreferencesEdit::instance->testConversation = id;
    manager.startCall(id);
}

void addReport(const Line& line) {
    const std::string id = line.argument();
    GameManager& manager = game();
    line.reply("starting report " + id);
    // The argument is the id without its prefix: "fire" asks for "rep_fire". An unknown id shows
    // only in the empty result, so this second reply follows the first.
    if (!manager.addReportByID("rep_" + id)) line.reply("Can't find rep_" + id);
}

void retestCall(const Line& /*line*/) {
    GameManager& manager = game();
    const std::string& id = PreferencesEdit::instance->testConversation;
    if (id.empty()) throw Refusal("Use startcall first!");
    // Reloaded before the call starts, so that the call can use the conversations as they are now
    // on disk.
    ConversationImport::loadLocal();
    manager.startCall(id);
}

void addReputation(const Line& line) {
    game().addReputation(kReputationGift);
    line.reply("+100 Reputation");
}

void importLocalCalls(const Line& line) {
    // Called only for its refusal when no game is loaded.
    game();
    line.reply("Loading local conversations");
    ConversationImport::loadLocal();
    line.reply("Loaded!");
}

void startEvent(const Line& line) {
    const std::string id = "event_" + line.argument();
    LevelData& level = city();
    auto event = ScenarioEvent::getEventByID(id);
    // Both refusals come before the level is touched: one for an id that does not exist, one for
    // an event that this level does not offer.
    if (!event) throw Refusal("Can't find " + id);
    if (std::ranges::count(level.getPossibleEvents(), id) == 0) throw Refusal(id + "is non available!");

    line.reply("event started!" + id);
    level.scenarioEvent = std::move(event);
    // `event` has been moved from, so the id is used from here on. Starting an event a second time
    // adds no second log entry.
    if (std::ranges::count(level.eventsLog, id, &EventLog::id) == 0) level.eventsLog.push_back({id, 0});
}

void startSearch(const Line& /*line*/) {
    std::vector<std::string> searchable;
    for (const auto& [id, type] : game().reportGenerator->reportTypes) {
        if (type->searchArea > 0) searchable.push_back(id);
    }
    // Picking needs at least one candidate, so an empty list must be refused first.
    if (searchable.empty()) throw Refusal("No report type has a search area!");
    const auto report = game().addReportByID(Engine::random().pick(searchable));
    // An incident of the search kind has become a search by being placed.
    if (report && !report->isKind(ReportKind::kSearch)) ReportsGenerator::createSearch(report);
}

}  // namespace Tovrane::Console

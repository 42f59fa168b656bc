/*
 * Plays duties by running the game scene in fixed frames: in every step the player acts, the
 * runtime ticks and deferred deletions are carried out. A duty is a chain of waits for its start,
 * its end, its summary and the summary's close, each stepping until its condition holds. If the
 * scene is left before the results are read, the chain gives up and the attempt loop starts the
 * duty over, in a scene that has been opened meanwhile. The city id and the number of duties
 * played outlive both attempts and scenes.
 */
#include "play/playthrough.hpp"

#include <iostream>

#include <QCoreApplication>

#include "campaign/duty_summary.hpp"
#include "campaign/player_profile_manager.hpp"
#include "citymap/map_files.hpp"
#include "core/duty/game_manager.hpp"
#include "core/model/level_data.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/wendrax_manager.hpp"
#include "gameui/call/call_panel_controller.hpp"
#include "gameui/game_scene_controller.hpp"
#include "gameui/incident/incident_window_controller.hpp"
#include "incidents/events/scenario_event.hpp"
#include "mapservice/practice_map.hpp"
#include "support/built_archives.hpp"

namespace Tovrane::Play {
namespace {

namespace fs = std::filesystem;
using WallClock = std::chrono::steady_clock;

constexpr float kFrame = 1.f / 30;
/// Real seconds on the game's clock after which whatever is waited for will never come.
constexpr double kPatience = 2 * 60 * 60;
constexpr int kMostAttempts = 100;

bool isMapFile(const std::string& city) {
    return city.ends_with(".xml");
}

double percentile99(std::vector<double> values) {
    if (values.empty()) return 0;
    // Integer division keeps the index below the size: 200 values give index 198, a single one
    // gives 0. The values are taken by copy because nth_element reorders them.
    const auto nth = values.begin() + std::ssize(values) * 99 / 100;
    std::ranges::nth_element(values, nth);
    return *nth;
}

std::unique_ptr<Player> makePlayer(Style style, std::uint64_t seed) {
    if (style == Style::Idle) return makeIdlePlayer();
    return style == Style::Good ? makeGoodPlayer(seed) : makeMonkey(seed);
}

bool boxSays(const char* key) {
    return PopUpManager::instance->alertPanel &&
           PopUpManager::instance->popUpText == WendraxManager::Get(key);
}

}  // namespace

// Members are initialised in the order of their declaration, so the error counter exists before
// the listener that raises it, and the listener is there before the runtime starts and may log.
// The inverted seed gives the players' numbers another start than the game's.
Playthrough::Playthrough(Plan plan, const Engine::Paths& paths)
    : plan_(std::move(plan)),
      listener_([this](Log::Level level, std::string_view line) {
          if (level != Log::Level::Error) return;
          ++errors_;
          std::cerr << "error: " << line << '\n';
      }),
      runtime_({.paths = paths, .seed = plan_.seed}),
      playerSeeds_(~plan_.seed),
      cityId_(isMapFile(plan_.city) ? fs::path(plan_.city).stem().string() : plan_.city) {
    Engine::prefs().setSwitch("showTutorial", false);
    Engine::prefs().setSwitch("searchTutorialCompleted", true);
    Preferences::showTotd = false;
    Preferences::difficulty = static_cast<float>(plan_.difficulty);
    Engine::scene().define("Game", buildGameScene);
    // Leaving for the menu ends in this empty scene, whose name is the cue for step to open the
    // city again.
    Engine::scene().define("Menu", [] {});
    openBuiltArchives();
    openCity();
}

void Playthrough::openCity() {
    const Campaign& campaign = PlayerProfileManager::profile().campaign;
    LevelData::isCareer = plan_.mode != Mode::Free;
    if (LevelData::isCareer) {
        int index = campaign.indexOf(cityId_);
        if (index < 0) throw std::invalid_argument(cityId_ + " is no city of the campaign");
        // The flag is used up here, so one unlock moves on by one city: index 2 becomes 3, and the
        // next opening stays there because cityId_ is updated below. Past the last city, at()
        // throws.
        if (std::exchange(ScenarioManager::canShowUnlockedCity, false)) ++index;
        Preferences::currentScenario = campaign.levelList.at(static_cast<std::size_t>(index));
        cityId_ = Preferences::currentScenario->cityId;
        LevelData::careerMode = plan_.mode == Mode::Story   ? CareerModes::UNIQUE
                                : plan_.mode == Mode::Daily ? CareerModes::DAILYROUTINE
                                                            : CareerModes::SINGLECITY;
    }
    installMap();
    Preferences::cityID = cityId_;
    Engine::scene().load("Game");
    runtime_.tick(kFrame);
}

/// A city without a stored map, or one beside the given map file, is played on a practice map.
void Playthrough::installMap() const {
    const fs::path stored = mapFilePath(cityId_);
    if (Files::exists(stored)) return;
    // With a plan city of maps/a.xml and a stored name of b.xml this looks for maps/b.xml, so each
    // city of a story can bring its own map.
    const fs::path beside = fs::path(plan_.city).replace_filename(stored.filename());
    if (isMapFile(plan_.city) && Files::exists(beside)) {
        Files::write(stored, Files::read(beside));
    } else {
        MapService::writePracticeMap(mapsFolder(), cityId_, {.blocks = MapService::PracticeTown::kPlayable});
    }
}

void Playthrough::forceEvent() {
    constexpr int kDutiesBeforeEvents = 5;
    LevelData& game = LevelData::require();
    const auto possible = game.getPossibleEvents();
    if (std::ranges::find(possible, plan_.event) == possible.end()) {
        throw std::invalid_argument(plan_.event + " is no event of this way of play");
    }
    const std::vector<int> days = ScenarioEvent::getEventByID(plan_.event)->duties;
    // The log is replaced by this one entry. With days 1 and 3, successive duties get 1, 3, 1; a
    // duty that is started over keeps its day, as dutiesPlayed_ has not moved.
    game.eventsLog = {{plan_.event, days[static_cast<std::size_t>(dutiesPlayed_) % days.size()]}};
    int& done = game.globalStatistics.dutiesDone;
    if (!LevelData::isCareer) done = std::max(done, kDutiesBeforeEvents);
}

bool Playthrough::step() {
    // Empty at the first step and after a scene has gone. Each scene gets a new player with the
    // next seed, so a player never carries its state into another scene.
    if (!playedScene_) {
        playedScene_ = GameManager::instance.get();
        player_ = makePlayer(plan_.style, static_cast<std::uint64_t>(playerSeeds_.between(0, 1 << 30)));
    }
    const auto began = WallClock::now();
    player_->act();
    runtime_.tick(kFrame);
    // The window's event loop deletes what the screens let go of by `deleteLater`; here nothing else does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    lastStep_ = WallClock::now() - began;
    if (Engine::scene().name() == "Menu") openCity();
    // After a reopening this still refers to the former scene, not to the new one, and so tells
    // the caller that its duty was interrupted.
    return static_cast<bool>(playedScene_);
}

template <class Condition>
bool Playthrough::stepUntil(const char* what, Condition condition) {
    // Every wait has its own deadline. The condition is tested before the first step, so a wait
    // that is already fulfilled runs no frame.
    const double deadline = Engine::clock().now + kPatience;
    while (!condition()) {
        if (Engine::clock().now > deadline) {
            throw std::runtime_error(
                fmt::format("waited in vain for {} (duty {}, {})", what, dutiesPlayed_ + 1, cityId_));
        }
        if (!step()) return false;
    }
    return true;
}

std::optional<DutyRecord> Playthrough::playDuty() {
    if (finished_ || dutiesPlayed_ == plan_.duties) return std::nullopt;
    // A player may leave for the menu at any point, and then starts the duty over.
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        // An empty result here means an interrupted attempt, whereas an empty result of playDuty
        // itself means that nothing is left to play.
        if (auto record = tryDuty()) return record;
    }
    throw std::runtime_error("the game scene is left again and again");
}

std::optional<DutyRecord> Playthrough::tryDuty() {
    if (!stepUntil("the city game", [] { return LevelData::current() != nullptr; })) return std::nullopt;
    if (!plan_.event.empty()) forceEvent();
    const auto game = GameManager::instance->levelData;
    // Read after forceEvent, which may lift the counter: from 0 to 5, an earlier reading would
    // count five settlements too many.
    const int settled = game->globalStatistics.dutiesDone;
    if (!stepUntil("the duty's start", [] { return GameManager::instance->dutyMode; })) return std::nullopt;

    DutyRecord record{.city = cityId_, .duty = dutiesPlayed_ + 1, .chapter = game->globalStatistics.chapter};
    if (game->scenarioEvent) {
        const auto entry = std::ranges::find(game->eventsLog, game->scenarioEventid, &EventLog::id);
        record.event = fmt::format("{}:{}", entry->id, entry->dutyNo);
    }
    if (!runClock(record) || !stepUntil("the summary", [] { return DutySummary::instance->isShown(); })) {
        return std::nullopt;
    }
    if (const int times = game->globalStatistics.dutiesDone - settled; times != 1) {
        throw std::runtime_error(fmt::format("duty {} was settled {} times", record.duty, times));
    }
    // A call that has been put down must not keep its screen alive.
    if (const auto calls = IncidentWindowController::instance->findChildren<CallPanelController*>().size();
        calls > 1) {
        throw std::runtime_error(fmt::format("{} call screens outlast duty {}", calls, record.duty));
    }
    // The figures are taken while the summary is still up, because closing it runs further frames
    // in which the game may move on or leave the scene.
    record.reputation = game->statistics.reputation;
    record.resolved = game->statistics.reportsDoneTotal;
    record.failed = game->statistics.unresolvedReports;
    record.cash = game->cash;
    closeSummary(record);
    // Only a completed duty moves the mark, so errors from abandoned attempts count towards it
    // too: 5 in all with 3 reported gives 2.
    record.errors = errors_ - std::exchange(errorsReported_, errors_);
    ++dutiesPlayed_;
    return record;
}

bool Playthrough::runClock(DutyRecord& record) {
    std::vector<double> steps;
    std::weak_ptr<ReportInstance> lastCall;
    const auto began = WallClock::now();
    const bool ended = stepUntil("the duty's end", [&] {
        const GameManager& duty = *GameManager::instance;
        // The condition is asked once before each step, which makes it the place to sample every
        // frame. The first sample is the step taken before this wait.
        steps.push_back(lastStep_.count());
        record.gameSeconds += duty.getGameTimeDelta();
        // A call counts in the first frame that shows its conversation, and not again while the
        // same report stays displayed. The weak pointer remembers it without keeping it alive.
        if (duty.isRollingConversation() &&
            std::exchange(lastCall, duty.DisplayedReport).lock() != duty.DisplayedReport)
            ++record.calls;
        return !duty.dutyMode;
    });
    record.wallSeconds = std::chrono::duration<double>(WallClock::now() - began).count();
    record.stepP99Ms = percentile99(std::move(steps));
    return ended;
}

void Playthrough::closeSummary(DutyRecord& record) {
    // If the scene is left while the summary closes, the outcome stays "played" and the record is
    // still delivered, since the duty has already been settled.
    if (!stepUntil("the summary's close", [] { return !DutySummary::instance->isShown(); })) return;
    if (boxSays("popup.message.failedCity")) record.outcome = "retry";
    finished_ = boxSays("popup.message.finishCampaign");
    if (finished_) record.outcome = "finished";
}

}  // namespace Tovrane::Play

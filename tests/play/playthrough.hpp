#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/runtime.hpp"
#include "play/player.hpp"

namespace Tovrane::Play {

enum class Mode { Free, Story, Daily, Single };

struct Plan {
    /// An id or a map file. A story's further maps are looked for beside that file.
    std::string city;
    Mode mode = Mode::Free;
    int duties = 1;
    int difficulty = 1;
    std::uint64_t seed = 1;
    Style style = Style::Good;
    /// A scenario event for every duty, which go through its days in turn; empty to force none.
    std::string event;
};

struct DutyRecord {
    std::string city;
    /// Counts the duties of the playthrough, from 1.
    int duty = 0;
    float reputation = 0;
    int resolved = 0;
    int failed = 0;
    /// Those that were answered or put through.
    int calls = 0;
    int cash = 0;
    int errors = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    double stepP99Ms = 0;
    /// The scenario event and its day, as "event_riot:1"; empty for none.
    std::string event;
    int chapter = 0;
    /// "played", or in a campaign also "retry" and "finished".
    std::string outcome = "played";
};

/// Runs the game scene without a window, with a player at its controls. It does the menu's part itself.
class Playthrough {
public:
    Playthrough(Plan plan, const Engine::Paths& paths);

    /// Plays the next duty to its summary's close; none once the plan or the campaign is through.
    /// Throws when the game gets stuck or settles a duty other than once.
    std::optional<DutyRecord> playDuty();

    /// Error lines so far.
    int errors() const { return errors_; }

private:
    void openCity();
    void installMap() const;
    void forceEvent();
    /// False when the game scene has been left, and another opened.
    bool step();
    template <class Condition>
    bool stepUntil(const char* what, Condition condition);
    std::optional<DutyRecord> tryDuty();
    bool runClock(DutyRecord& record);
    void closeSummary(DutyRecord& record);

    const Plan plan_;
    int errors_ = 0;
    Log::Listener listener_;
    Engine::Runtime runtime_;
    Engine::Random playerSeeds_;
    std::unique_ptr<Player> player_;
    /// Reads as empty once the scene that `player_` plays has gone.
    Engine::Ref<Engine::SceneObject> playedScene_;
    std::string cityId_;
    int dutiesPlayed_ = 0;
    int errorsReported_ = 0;
    bool finished_ = false;
    std::chrono::duration<double, std::milli> lastStep_{};
};

}  // namespace Tovrane::Play

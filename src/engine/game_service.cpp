/*
 * Keeps achievements and the last day played in one local preference file. Each method opens the
 * store afresh, so a change counts for the next call only once it is saved.
 */
#include "engine/game_service.hpp"

#include <algorithm>
#include <chrono>

#include "engine/runtime.hpp"

namespace Tovrane::Engine {
namespace {

constexpr const char* kLastDayKey = "lastPlayedDay";

/// A file of its own, so that wiping the settings takes no achievement away.
PreferenceStore openStore() {
    return PreferenceStore(paths().persistent / "GameService.json");
}

}  // namespace

void LocalGameService::signIn(std::function<void(bool)> answer) {
    using namespace std::chrono;
    const int today = static_cast<int>(floor<days>(system_clock::now()).time_since_epoch().count());

    auto store = openStore();
    // Worked out before today's number overwrites the stored one: 19000 stored and 19003 today
    // give 3, and a second sign-in on the same UTC day gives 0.
    daysAway_ = store.hasKey(kLastDayKey) ? std::optional(today - store.getInt(kLastDayKey)) : std::nullopt;
    store.setInt(kLastDayKey, today);
    store.save();
    answer(true);
}

void LocalGameService::unlock(const std::string& id) {
    auto store = openStore();
    if (store.getSwitch(id + ".unlocked")) return;
    store.setSwitch(id + ".unlocked", true);
    store.save();
    // Raised after saving, so a listener that asks for progress already sees the achievement
    // unlocked.
    unlocked.raise(id);
}

void LocalGameService::increment(const std::string& id, int steps, int stepsToComplete) {
    auto store = openStore();
    // Capped at the goal: 4 steps plus 3 with a goal of 5 give 5.
    const int total = std::min(store.getInt(id + ".steps") + steps, stepsToComplete);
    store.setInt(id + ".steps", total);
    store.save();
    // Later increments get here again, but unlock returns early for an achievement that is already
    // unlocked.
    if (total == stepsToComplete) unlock(id);
}

GameServicePort::Progress LocalGameService::progress(const std::string& id) const {
    const auto store = openStore();
    return {store.getInt(id + ".steps"), store.getSwitch(id + ".unlocked")};
}

GameServicePort& gameService() {
    return *runtime().options.ports.gameService;
}

}  // namespace Tovrane::Engine

/*
 * Runs the game in a temporary folder, moves its clock by explicit ticks and checks each log line
 * as it arrives. The listener is in place before the first launch and outlasts the runtime, so
 * errors from start and shutdown count too. runFor and runUntil both advance through step.
 */
#include "support/game_test.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences_edit.hpp"
#include "core/services/tip_manager.hpp"
#include "engine/text.hpp"

namespace Tovrane::Testing {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "dospelin-test-XXXXXX";
    // mkdtemp replaces the X characters in place, so pattern holds the real path only after this
    // call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code the removal does not throw, which a destructor must not do.
    fs::remove_all(path_, ignored);
}

// Found from the running program and not compiled in, so that checkouts can share compiled objects.
fs::path buildFolder() {
    fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    // Climbs to the nearest folder with a CMake cache: a program in build/tests leads to build.
    // Without one the climb ends at the root.
    while (folder.has_relative_path() && !fs::exists(folder / "CMakeCache.txt"))
        folder = folder.parent_path();
    return folder;
}

fs::path sourceFolder() {
    // Holds for a build folder that lies directly inside the source folder.
    return buildFolder().parent_path();
}

GameTest::GameTest() : listener_([this](Log::Level level, std::string_view line) { record(level, line); }) {
    options.paths = {buildFolder() / "data", home.path() / "data", home.path() / "cache"};
    relaunch();
}

GameTest::~GameTest() {
    runtime_.reset();
    for (const ExpectedError& expected : expectedErrors_) {
        EXPECT_TRUE(expected.seen) << "No error line contained: " << expected.part;
    }
}

void GameTest::relaunch() {
    // Ends the old runtime before the new one is built; the assignment alone would have both alive
    // for a moment.
    runtime_.reset();
    runtime_ = std::make_unique<Engine::Runtime>(options);
}

void GameTest::createServices() {
    Engine::scene().create<PreferencesEdit>();
    Engine::scene().create<PopUpManager>();
    Engine::scene().create<TipManager>();
}

void GameTest::step(int frames, float frameSeconds) {
    for (int frame = 0; frame < frames; ++frame) runtime_->tick(frameSeconds);
}

void GameTest::runFor(float seconds) {
    // Rounds to the nearest frame, so a quotient just below 30 still gives 30 steps.
    step(static_cast<int>(std::lround(seconds / kFrame)));
}

bool GameTest::runUntil(const std::function<bool()>& condition, float seconds) {
    const double deadline = Engine::clock().now + seconds;
    // The condition is tested before the first step, so one that already holds costs no frame.
    while (!condition()) {
        if (Engine::clock().now >= deadline) return false;
        step();
    }
    return true;
}

void GameTest::expectError(std::string part) {
    expectedErrors_.push_back({std::move(part)});
}

bool GameTest::wasLogged(std::string_view part) const {
    return std::ranges::any_of(lines_, [&](const std::string& line) { return Text::contains(line, part); });
}

void GameTest::record(Log::Level level, std::string_view line) {
    if (errorsAllowed_) return;
    lines_.emplace_back(line);
    if (level != Log::Level::Error) return;
    bool announced = false;
    for (ExpectedError& expected : expectedErrors_) {
        // No early exit, because one line may fulfil several announcements.
        if (Text::contains(line, expected.part)) announced = expected.seen = true;
    }
    if (!announced) ADD_FAILURE() << "Unexpected error line: " << line;
}

}  // namespace Tovrane::Testing

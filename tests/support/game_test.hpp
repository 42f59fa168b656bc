#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/log.hpp"
#include "engine/runtime.hpp"

namespace Tovrane::Testing {

/// A new folder, removed with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// The folder of the programs and of data/.
std::filesystem::path buildFolder();
std::filesystem::path sourceFolder();

/// Runs the game without a window, on a stepped clock, in a throwaway data folder. The scene starts empty.
/// An error line that the test did not announce fails it.
class GameTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 30;

    GameTest();
    ~GameTest() override;

    /// Ends the run and starts another with `options`, on the same data folder.
    void relaunch();

    /// Creates what every scene has: the settings with the English texts, the popup and the overlay.
    static void createServices();

    void step(int frames = 1, float frameSeconds = kFrame);
    void runFor(float seconds);
    /// False when the condition has not come true within that many real seconds.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float seconds = 60);

    /// At least one error line containing this must come, and any number may.
    void expectError(std::string part);
    /// Whether a line of any level has contained this.
    bool wasLogged(std::string_view part) const;
    /// For input that is bad on purpose: any error line may come, and no line is kept.
    void allowErrors() { errorsAllowed_ = true; }

    TemporaryFolder home;
    Engine::LaunchOptions options;

private:
    void record(Log::Level level, std::string_view line);

    struct ExpectedError {
        std::string part;
        bool seen = false;
    };

    std::vector<ExpectedError> expectedErrors_;
    std::vector<std::string> lines_;
    bool errorsAllowed_ = false;
    Log::Listener listener_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

}  // namespace Tovrane::Testing

#pragma once

#include <filesystem>
#include <string>

#include "core/foundation/singleton.hpp"
#include "engine/signal.hpp"

namespace Tovrane {

/// What the console's device queries report.
struct DeviceInfo {
    std::string model;
    /// Pixels of the whole screen, of which the game's window may be a part.
    int resolutionWidth = 0;
    int resolutionHeight = 0;
    float dpi = 0;
};

/// The developer console of the menu and the game scene, and the wiping of stored data. The view reads the
/// public state. Replies are fixed English texts.
class ConsoleManager : public Singleton<ConsoleManager> {
public:
    /// The panel is shown.
    bool consolePanel = false;
    std::string inputField;
    /// All that was typed and replied.
    std::string message;
    /// In lower case.
    std::string lastCmd;
    DeviceInfo device;

    void switchButton_Click();
    void hideConsole();
    /// Runs the input line: console_commands.cpp
    void Submit();
    /// Logs the input line and the response, and empties the line.
    void addComand(const std::string& response);

    /// Locks the campaign again and deletes its saves. Achievements stay.
    static void resetCamp();
    /// Deletes every save, map and setting but the achievements and the two notification switches.
    static void ClearAll();
    /// Spares sub-folders. Throws when a file cannot be deleted.
    static void deleteFiles(const std::filesystem::path& path);

    /// `ClearAll` has wiped the data: whoever shows any of it starts afresh.
    static inline Engine::Signal<> dataCleared;

private:
    void update() override;
};

}  // namespace Tovrane

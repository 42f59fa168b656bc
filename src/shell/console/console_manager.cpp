/*
 * Holds the console's text and visibility, and does the wiping of stored data. Replies gather in
 * `message`, while opening, closing or answering empties the input line.
 */
#include "shell/console/console_manager.hpp"

#include "campaign/player_profile_manager.hpp"
#include "citymap/map_files.hpp"
#include "core/content/external_assets_manager.hpp"
#include "core/model/level_data.hpp"
#include "core/services/preferences_edit.hpp"
#include "engine/files.hpp"
#include "engine/input.hpp"
#include "engine/preference_store.hpp"

namespace Tovrane {

namespace fs = std::filesystem;

void ConsoleManager::update() {
    if (Engine::input().wasPressed(Engine::Key::Backquote)) switchButton_Click();
}

void ConsoleManager::switchButton_Click() {
    inputField.clear();
    consolePanel = !consolePanel;
}

void ConsoleManager::hideConsole() {
    inputField.clear();
    consolePanel = false;
}

// Adds the typed line and its answer: "saveg" answered by "ok" appends "saveg\nok". The input is
// emptied on the way, so a second reply to the same command follows a blank line.
void ConsoleManager::addComand(const std::string& response) {
    if (!message.empty()) message += '\n';
    message += std::exchange(inputField, {}) + '\n' + response;
}

void ConsoleManager::deleteFiles(const fs::path& path) {
    // fs::remove throws on failure, and the files after that one then stay.
    for (const fs::path& file : Files::list(path)) fs::remove(file);
}

void ConsoleManager::resetCamp() {
    deleteFiles(Engine::paths().persistent / "Career");
    deleteFiles(Engine::paths().persistent / "Stories");
    // The new profile is given the old one's achievements.
    PlayerProfileManager::createNewPlayerProfile(PlayerProfileManager::profile().achievementList);
}

void ConsoleManager::ClearAll() {
    resetCamp();
    deleteFiles(Engine::paths().persistent / "FreeGames");
    fs::remove_all(SavePaths::oneCityDirectory());
    deleteFiles(mapsFolder());
    Preferences::cityID.clear();
    Preferences::lastCityID.clear();

    // The store is emptied before loadPreferences(), which would otherwise bring the old values
    // back.
    Engine::prefs().deleteAll();
    PreferencesEdit::instance->setNonResetable();
    PreferencesEdit::instance->loadPreferences();
    LevelData::isCareer = true;
    // Raised once the files and preferences are gone, so listeners see the cleared state.
    dataCleared.raise();
    if (ExternalAssetsManager::instance) ExternalAssetsManager::instance->load();
}

}  // namespace Tovrane

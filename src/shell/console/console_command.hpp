#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "shell/console/console_manager.hpp"

/// The console's commands. Their words, order and conditions are in console_commands.cpp.
namespace Tovrane::Console {

/// Ends a command that cannot be carried out; the message is the reply.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One submitted line, as its command sees it.
struct Line {
    ConsoleManager& console;
    /// In lower case.
    std::string text;
    /// The command's word, without a closing blank.
    std::string_view word;

    void reply(const std::string& response) const { console.addComand(response); }

    /// What follows a word at the line's start and one blank. Refuses when that is nothing.
    std::string argument() const;
    /// The same, for one that enters a path or an address.
    std::string idArgument() const;
};

// The city game and the duty: game_commands.cpp
void giveMoney(const Line& line);
void resolveAll(const Line& line);
void finishDuty(const Line& line);
void saveGame(const Line& line);
void loadGame(const Line& line);
void resetLevel(const Line& line);
void makeBaseSave(const Line& line);
void startCall(const Line& line);
void addReport(const Line& line);
void retestCall(const Line& line);
void addReputation(const Line& line);
void importLocalCalls(const Line& line);
void startEvent(const Line& line);
void startSearch(const Line& line);

// Stored data and downloads: data_commands.cpp
void unlockAllMaps(const Line& line);
void resetCampaign(const Line& line);
void clearAll(const Line& line);
void downloadCampaign(const Line& line);
void downloadPolishCities(const Line& line);
void downloadBigCities(const Line& line);
void preload(const Line& line);
void downloadCity(const Line& line);

// Settings and the device: settings_commands.cpp
void toggleInstantCalls(const Line& line);
void toggleAlwaysFight(const Line& line);
void toggleSelfTalk(const Line& line);
void toggleQuickQuotes(const Line& line);
void savePreferences(const Line& line);
void setDutyTime(const Line& line);
void tellConventionMode(const Line& line);
void toggleConventionMode(const Line& line);
void changeLanguage(const Line& line);
void tellIsTablet(const Line& line);
void tellInches(const Line& line);
void tellModel(const Line& line);
void tellScreenWidth(const Line& line);
void tellScreenHeight(const Line& line);
void tellResolutionWidth(const Line& line);
void tellResolutionHeight(const Line& line);
void tellDpi(const Line& line);

}  // namespace Tovrane::Console

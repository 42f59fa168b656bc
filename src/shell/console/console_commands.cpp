/*
 * Finds and runs the command for a line entered in the console. Submit() lowers the text, takes
 * the first entry of kCommands whose word and place fit, and hands its function a Line. Commands
 * answer through Line::reply or by throwing, and Submit() turns what is thrown into a reply.
 */
#include <algorithm>
#include <array>

#include "core/duty/game_manager.hpp"
#include "engine/analytics.hpp"
#include "engine/files.hpp"
#include "engine/scene.hpp"
#include "engine/text.hpp"
#include "shell/console/console_command.hpp"

namespace Tovrane {
namespace Console {
namespace {

// Contains finds the word anywhere in the line, so its place in the table matters:
// "checkconventionmode" must stand before "conventionmode", which it contains and which would
// otherwise catch it.
enum class Match { Is, Contains };

/// Elsewhere the command is passed over, as if there were none of that word.
enum class Where { Anywhere, Menu, Game, Duty };

// Words must be in lower case, since they are compared with lowered text.
struct Command {
    Match match;
    std::string_view word;
    Where where;
    void (*run)(const Line&);
};

using enum Match;
using enum Where;

void hideConsole(const Line& line) {
    line.console.hideConsole();
}

void refreshScene(const Line& /*line*/) {
    Engine::scene().load(Engine::scene().name());
}

/// The first that fits is run.
constexpr auto kCommands = std::to_array<Command>({
    {Is, "givemethemoney", Game, giveMoney},
    {Is, "unlockallmaps", Menu, unlockAllMaps},
    {Is, "resolveall", Game, resolveAll},
    {Is, "resetcamp", Menu, resetCampaign},
    {Is, "finishd", Duty, finishDuty},
    {Is, "saveg", Game, saveGame},
    {Is, "loadg", Game, loadGame},
    {Is, "resetl", Anywhere, resetLevel},
    {Is, "instantcalls", Anywhere, toggleInstantCalls},
    {Is, "alwaysfight", Anywhere, toggleAlwaysFight},
    {Is, "makebasesave", Anywhere, makeBaseSave},
    {Is, "clearall", Anywhere, clearAll},
    {Is, "downloadcontent", Anywhere, downloadCampaign},
    {Is, "downloadcontentpl", Anywhere, downloadPolishCities},
    {Is, "downloadcontentbig", Anywhere, downloadBigCities},
    {Is, "preload", Anywhere, preload},
    {Contains, "startcall", Game, startCall},
    {Contains, "addrep", Game, addReport},
    {Contains, "retestc", Anywhere, retestCall},
    {Contains, "reputation", Anywhere, addReputation},
    {Contains, "saveprefs", Anywhere, savePreferences},
    {Contains, "importloc", Anywhere, importLocalCalls},
    {Contains, "selftalk", Anywhere, toggleSelfTalk},
    {Contains, "quickd", Anywhere, toggleQuickQuotes},
    {Contains, "setdutytime", Anywhere, setDutyTime},
    {Contains, "checkconventionmode", Anywhere, tellConventionMode},
    {Contains, "conventionmode", Anywhere, toggleConventionMode},
    {Contains, "hideconsole", Anywhere, hideConsole},
    {Contains, "istablet", Anywhere, tellIsTablet},
    {Contains, "deviceinches", Anywhere, tellInches},
    {Contains, "devicemodel", Anywhere, tellModel},
    {Contains, "devicescreenwidth", Anywhere, tellScreenWidth},
    {Contains, "devicescreenheight", Anywhere, tellScreenHeight},
    {Contains, "deviceresheight", Anywhere, tellResolutionHeight},
    {Contains, "devicereswidth", Anywhere, tellResolutionWidth},
    {Contains, "devicedpi", Anywhere, tellDpi},
    {Contains, "changelangto", Anywhere, changeLanguage},
    {Contains, "refreshscene", Anywhere, refreshScene},
    {Contains, "startevent ", Anywhere, startEvent},
    {Contains, "downloadcity", Game, downloadCity},
    {Contains, "look", Duty, startSearch},
});

// Menu and Game go by the scene's name, while Duty asks the game manager and is false when there
// is none.
bool isNow(Where where) {
    switch (where) {
    case Anywhere: return true;
    case Menu: return Engine::scene().name() == "Menu";
    case Game: return Engine::scene().name() == "Game";
    case Duty: return GameManager::instance && GameManager::instance->dutyMode;
    }
    return false;
}

bool fits(const Command& command, std::string_view text) {
    // The word is tested first, so the scene is asked just for commands that match.
    return (command.match == Is ? text == command.word : Text::contains(text, command.word)) &&
           isNow(command.where);
}

}  // namespace

std::string Line::argument() const {
    // Cuts by length and does not search for the word: for "startevent 12" the word has 10
    // letters, so the rest begins at index 11 and is "12".
    std::string rest = Text::trim(Text::slice(text, word.size() + 1));
    if (rest.empty()) throw Refusal(fmt::format("{} needs an argument!", word));
    return rest;
}

// The check keeps text that is not a safe id out of paths and addresses, so commands that build
// either must use this instead of argument().
std::string Line::idArgument() const {
    std::string id = argument();
    if (!Files::isSafeId(id)) throw Refusal(id + " is not a valid id!");
    return id;
}

}  // namespace Console

void ConsoleManager::Submit() {
    Engine::analytics().logEvent("CODE", "ENTERED", inputField);
    // Kept for unknown commands too, so that a mistyped line can be recalled. It also outlasts
    // `inputField`, which the first reply empties.
    lastCmd = Text::toLower(inputField);
    const auto* const command = std::ranges::find_if(
        Console::kCommands, [&](const auto& candidate) { return Console::fits(candidate, lastCmd); });
    // A command that exists but does not fit the present scene ends here as well.
    if (command == Console::kCommands.end()) return addComand("Unknow command");

    try {
        // The word is cut at its first blank, so "startevent " becomes "startevent"; a word
        // without one stays whole. Line holds its own copy of the text.
        command->run({*this, lastCmd, command->word.substr(0, command->word.find(' '))});
    } catch (const Console::Refusal& refusal) {
        // A refusal is an expected answer and is not logged, unlike the other exceptions below. It
        // has to be caught first, being a std::exception too.
        addComand(refusal.what());
    } catch (const std::exception& error) {
        Log::currentException();
        addComand(error.what());
    }
}

}  // namespace Tovrane

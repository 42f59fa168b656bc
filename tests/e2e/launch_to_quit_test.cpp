/*
 * Plays one whole session in the real program, from the splash film through a duty and back out to
 * the end of the process. Each step clicks until the screen or the log shows the next stage, so a
 * step relies on the one before it.
 */
#include "e2e/running_game.hpp"

namespace Tovrane::Testing {
namespace {

using testing::HasSubstr;

TEST(Program, IsPlayedFromLaunchToQuit) {
    RunningGame game({"--size", "1024x576", "--seed", "1"});
    const auto timesLogged = [&](const char* line) { return QString::fromStdString(game.log()).count(line); };
    const auto isCovered = [&] { return game.shows("loader") || game.shows("tip") || game.shows("popUp"); };
    const auto reach = [&](const QString& control, const QStringList& byClicking) {
        game.clickUntil(byClicking, "reaching " + control.toStdString(),
                        [&] { return game.shows(control) && !isCovered(); });
    };

    // The splash film ends by itself. The first menu fetches the voices, the packs and the tutorial city.
    game.waitUntil("the publisher screen", [&] { return game.shows("launcher.skip"); });
    EXPECT_THAT(game.log(), HasSubstr("Playing the splash film"));
    game.clickUntil({"launcher.skip"}, "tip.close");
    reach("menu.continue", {"tip.close"});
    // The count is exact, so a bundle that is read twice fails here as well.
    EXPECT_EQ(timesLogged("Asset Bundle] on read"), 3);

    // Every load may leave a tip open, at a moment of its own.
    game.clickUntil({"tip.close", "menu.difficulty.1", "menu.continue"}, "tutorial.skip");
    game.clickUntil({"tip.close", "tutorial.skip"}, "the question about skipping",
                    [&] { return timesLogged("Tutorial: SURESKIP") % 2 == 1; });
    game.clickUntil({"tutorial.ok"}, "the tutorial's end", [&] { return !game.shows("tutorial.skip"); });

    reach("duty.start", {"tip.close", "management.deploy"});
    // An incoming call is answered as soon as its button shows, since that one is listed first.
    game.clickUntil({"duty.answer", "duty.start"}, "callPanel");

    game.clickUntil({"duty.back"}, "popUp.ok");
    // The label of the menu button tells that there is now a game to go on with, which the next
    // step uses.
    game.clickUntil({"popUp.ok"}, "offering to continue",
                    [&] { return game.text("menu.continue").starts_with("Continue"); });

    reach("management.deploy", {"tip.close", "menu.continue"});
    game.clickUntil({"tip.close", "management.quit"}, "popUp.ok");
    reach("menu.quit", {"popUp.ok", "tip.close"});

    game.clickUntil({"tip.close", "menu.quit"}, "launcher.skip");
    // The launcher comes back on the way out, and the same button now ends the program.
    EXPECT_EQ(game.text("launcher.skip"), "EXIT");
    // The goal is tested before the check for an ended process, so the end counts as success here
    // and not as an error.
    game.clickUntil({"launcher.skip"}, "its end", [&] { return game.hasEnded(); });
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_THAT(game.log(), testing::Not(testing::ContainsRegex("\\[error\\]|qrc:")));
}

}  // namespace
}  // namespace Tovrane::Testing

/*
 * Plays the real program in a window up to the start of a duty and then presses Tab with and
 * without a selected unit. Selections are judged by counting lines in the game's log, the camera
 * by where a unit appears on the screen.
 */
#include "e2e/running_game.hpp"

namespace Tovrane::Testing {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 576;
constexpr int kNearTheMiddle = 40;  // pixels

// Tab moves the selection on from the selected unit, and the camera goes with it. With no unit selected it
// has nothing to move on from, the list open or closed.
TEST(DutyKeys, AtTheRealWindowTabMovesOnFromTheSelectedUnitAndOnlyFromOne) {
    RunningGame game({"--size", QString("%1x%2").arg(kWidth).arg(kHeight), "--seed", "1"});
    const auto selections = [&] { return QString::fromStdString(game.log()).count("Squad Selected Event"); };
    const auto timesLogged = [&](const char* line) { return QString::fromStdString(game.log()).count(line); };
    const auto isCovered = [&] { return game.shows("loader") || game.shows("tip") || game.shows("popUp"); };
    // A control can be reported as shown while a loader, tip or pop-up lies over it, so the goal
    // also asks that nothing covers it.
    const auto reach = [&](const QString& control, const QStringList& byClicking) {
        game.clickUntil(byClicking, "reaching " + control.toStdString(),
                        [&] { return game.shows(control) && !isCovered(); });
    };
    const auto pressTab = [&] {
        game.xdotool({"key", "Tab"});
        // Two reports: the frame that hears the key has then been drawn.
        game.look();
        game.look();
    };

    game.waitUntil("the publisher screen", [&] { return game.shows("launcher.skip"); });
    game.clickUntil({"launcher.skip"}, "tip.close");
    reach("menu.continue", {"tip.close"});
    game.clickUntil({"tip.close", "menu.difficulty.1", "menu.continue"}, "tutorial.skip");
    // The goal is an odd count, not merely that the line was logged: after an even number the
    // clicking goes on.
    game.clickUntil({"tip.close", "tutorial.skip"}, "the question about skipping",
                    [&] { return timesLogged("Tutorial: SURESKIP") % 2 == 1; });
    game.clickUntil({"tutorial.ok"}, "the tutorial's end", [&] { return !game.shows("tutorial.skip"); });
    // Controls are tried in the order listed, so an open tip is closed before the button beneath
    // it is clicked.
    reach("duty.start", {"tip.close", "management.deploy"});
    game.clickUntil({"duty.start"}, "the duty", [&] { return !game.shows("duty.start"); });

    // The first Tab comes with the list closed, the second with it open. Neither may log a
    // selection.
    pressTab();
    game.clickUntil({"units.tabs.0"}, "units.row.2");
    pressTab();
    EXPECT_EQ(selections(), 0);

    game.clickUntil({"units.row.2"}, "the second unit selected", [&] { return selections() == 1; });
    game.clickUntil({"units.tabs.0"}, "the list closed", [&] { return !game.shows("units.row.2"); });
    pressTab();
    // The camera needs time to arrive, so the position is polled. With a width of 1024, x has to
    // lie between 473 and 551.
    game.waitUntil("the camera on the third unit", [&] {
        const QJsonObject unit = game.control("mapUnit3");
        return std::abs(unit["x"].toInt() - kWidth / 2) < kNearTheMiddle &&
               std::abs(unit["y"].toInt() - kHeight / 2) < kNearTheMiddle;
    });
    // One selection came from the click on the row, and the single Tab adds two.
    EXPECT_EQ(selections(), 3) << "as a double tap";
}

}  // namespace
}  // namespace Tovrane::Testing

/*
 * Drives the real program with random input and fails when it crashes, exits with an error or logs
 * one. play() makes one action at a time through act(), waits for the screen's next report, then
 * asks whether the game has ended, so that the next action chooses among fresh controls. One seed
 * feeds both the stream of actions and the game's own --seed. start() must come before any action,
 * because it sets the window and size by which the pointer is aimed. A game that ends with code 0
 * is started again on the same folder.
 */
#include <fmt/ranges.h>
#include <QPoint>
#include <QRegularExpression>
#include <QSize>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <regex>

#include "e2e/running_game.hpp"
#include "engine/random.hpp"

namespace Tovrane::Testing {
namespace {

/// Clicks, drags, wheel turns, keys and rotations in the real window, at random from a seed. A game that is
/// quit through its menu starts again, on the same data. DOSPELIN_MONKEY_SEED and DOSPELIN_MONKEY_ACTIONS
/// change the sample, DOSPELIN_MONKEY_MAPS gives it a folder of real maps, and every action is printed, so
/// that a failure replays from its seed.
class WindowMonkey {
public:
    WindowMonkey(std::uint64_t seed, const std::filesystem::path& maps) : seed_(seed), random_(seed) {
        // Must be done before play() starts the game. Without the recursive option, copy takes the
        // files directly in the folder but not its subfolders.
        if (!maps.empty()) std::filesystem::copy(maps, data_.path() / "Maps");
    }

    void play(int actions) {
        start();
        for (int number = 1; number <= actions; ++number) {
            act(number);
            game_->look();
            if (game_->hasEnded()) {
                if (game_->exitCode() != 0) fail("The game crashed or failed");
                // The log is read before start() replaces game_, after which the ended game can no
                // longer be asked for it.
                checkLog();
                remember("the game was quit; it starts again");
                start();
            } else if (number % kActionsBetweenLogChecks == 0) {
                checkLog();
            }
        }
        // Covers the actions since the last periodic check: with 210 of them, numbers 201 to 210.
        checkLog();
    }

private:
    static constexpr int kActionsBetweenLogChecks = 25;
    static constexpr int kActionsRemembered = 30;
    static constexpr int kDragSteps = 6;
    static constexpr QSize kLandscape{1024, 576};

    // The game gets the same seed at each start, but random_ runs on, so a restarted game meets
    // new actions.
    void start() {
        game_ = std::make_unique<RunningGame>(
            QStringList{"--size", QString("%1x%2").arg(kLandscape.width()).arg(kLandscape.height()), "--seed",
                        QString::number(seed_)},
            data_.path());
        game_->waitUntil("its window", [&] { return !game_->controls().isEmpty(); });
        // The search prints one window id per line, and the first is kept. It must be asked anew
        // for each game, as each has an X server of its own.
        window_ =
            game_->xdotool({"search", "--sync", "--onlyvisible", "--name", "^Dospelin$"}).split('\n').first();
        // A new game opens lying, however the last one had been turned.
        size_ = kLandscape;
    }

    void act(int number) {
        // The thresholds are cumulative: of 100 values, 35 click a control, 25 click anywhere, 15
        // drag, 5 turn the wheel, 16 press a key and 4 rotate.
        const int kind = random_.between(0, 99);
        QString action;
        if (kind < 35) {
            action = clickControl();
        } else if (kind < 60) {
            const QPoint at = anywhere();
            const int button = random_.between(0, 4) == 0 ? 3 : 1;
            const int times = random_.between(0, 3) == 0 ? 2 : 1;
            action = QString("click %1 at %2,%3, %4 times").arg(button).arg(at.x()).arg(at.y()).arg(times);
            xdotoolAt(at, {"click", "--repeat", QString::number(times), QString::number(button)});
        } else if (kind < 75) {
            action = drag();
        } else if (kind < 80) {
            const QPoint at = anywhere();
            // X11 reports the wheel as buttons 4 (up) and 5 (down), so each click is one notch.
            const QString button = random_.between(0, 1) == 0 ? "4" : "5";
            action = QString("wheel %1 at %2,%3").arg(button).arg(at.x()).arg(at.y());
            xdotoolAt(at, {"click", "--repeat", "3", button});
        } else if (kind < 96) {
            static const QStringList keys{"Escape", "Tab",       "space", "plus",  "minus", "z",
                                          "x",      "p",         "Left",  "Right", "Up",    "Down",
                                          "Return", "BackSpace", "Print", "a",     "1"};
            const QString key = random_.pick(keys);
            action = "key " + key;
            game_->xdotool({"key", "--window", window_, key});
        } else {
            action = rotate();
        }
        remember(QString("%1: %2").arg(number).arg(action));
    }

    /// Leaving the game is left to Escape and to chance. Now and then a way on is preferred, so that the
    /// monkey gets beyond the menus.
    QString clickControl() {
        static const QStringList waysOn{"tip.close",     "popUp.ok",          "launcher.skip",
                                        "menu.continue", "management.deploy", "duty.start",
                                        "duty.answer",   "tutorial.skip",     "tutorial.ok"};
        // The lookahead drops a name with "quit" anywhere in it, not just at its start.
        QStringList names = game_->controls().filter(QRegularExpression("^(?!.*quit)"));
        QStringList shownWaysOn;
        for (const QString& each : waysOn)
            if (names.contains(each)) shownWaysOn << each;
        // When a way on is shown, one draw in three chooses among those alone; the others choose
        // among all the names left.
        if (!shownWaysOn.isEmpty() && random_.between(0, 2) == 0) names = shownWaysOn;
        if (names.isEmpty()) return "no control to click";
        const QString name = random_.pick(names);
        game_->click(name);
        return "click " + name;
    }

    QString drag() {
        const QPoint from = anywhere();
        const QPoint to = anywhere();
        // The whole drag is one xdotool command, so the button stays down through the pauses,
        // about 0.18 seconds in all.
        QStringList steps{
            "mousemove", "--window", window_, QString::number(from.x()), QString::number(from.y()),
            "mousedown", "1"};
        for (int step = 1; step <= kDragSteps; ++step) {
            // Multiplying before dividing makes the last step land on the goal. Over 100 pixels
            // the steps are 17, 33, 50, 67, 83 and 100; dividing first would round to 17 a step
            // and end at 102.
            const QPoint at = from + (to - from) * step / kDragSteps;
            steps << "sleep"
                  << "0.03"
                  << "mousemove"
                  << "--window" << window_ << QString::number(at.x()) << QString::number(at.y());
        }
        game_->xdotool(steps << "mouseup"
                             << "1");
        return QString("drag %1,%2 to %3,%4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
    }

    /// Turns the window between lying and standing, at sizes of its own.
    QString rotate() {
        const bool upright = size_.width() > size_.height();
        const int shorter = random_.between(360, 640);
        // The lower bound keeps the sides at about 4 to 3 or longer, so each call really flips the
        // orientation. For the largest shorter side, 640, it is 853, still below 1000.
        const int longer = random_.between(shorter * 4 / 3, 1000);
        size_ = upright ? QSize(shorter, longer) : QSize(longer, shorter);
        game_->xdotool(
            {"windowsize", window_, QString::number(size_.width()), QString::number(size_.height())});
        return QString("resize to %1x%2").arg(size_.width()).arg(size_.height());
    }

    QPoint anywhere() {
        return {random_.between(0, size_.width() - 1), random_.between(0, size_.height() - 1)};
    }

    void xdotoolAt(const QPoint& at, const QStringList& then) {
        game_->xdotool(
            QStringList{"mousemove", "--window", window_, QString::number(at.x()), QString::number(at.y())} +
            then);
    }

    void remember(const QString& action) {
        // endl flushes, so the line is out even if the test itself dies next.
        std::cout << "monkey " << seed_ << ' ' << action.toStdString() << std::endl;
        last_.push_back(action.toStdString());
        if (last_.size() > kActionsRemembered) last_.pop_front();
    }

    void checkLog() {
        // Besides the game's own error lines, this catches QML warnings, which name their source
        // by a qrc: address.
        static const std::regex errorLine(R"(\[error\]|qrc:)");
        if (std::regex_search(game_->log(), errorLine)) fail("The game logged an error");
    }

    [[noreturn]] void fail(const std::string& what) {
        throw std::runtime_error(fmt::format("{} with seed {}, after:\n{}\nLog:\n{}", what, seed_,
                                             fmt::join(last_, "\n"), game_->log()));
    }

    std::uint64_t seed_;
    Engine::Random random_;
    /// Kept when the game starts again, as a player's would be.
    TemporaryFolder data_;
    // Declared after data_, so it is destroyed first, while the folder still exists.
    std::unique_ptr<RunningGame> game_;
    QString window_;
    QSize size_;
    std::deque<std::string> last_;
};

int fromEnvironment(const char* name, int otherwise) {
    // stoi throws on text that does not begin with a number, so a mistyped setting fails the test
    // instead of running the default sample.
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : otherwise;
}

TEST(Program, SurvivesAMonkeyAtTheWindow) {
    constexpr int kSeed = 1;
    constexpr int kActions = 200;
    const char* maps = std::getenv("DOSPELIN_MONKEY_MAPS");
    WindowMonkey monkey(static_cast<std::uint64_t>(fromEnvironment("DOSPELIN_MONKEY_SEED", kSeed)),
                        maps ? maps : "");
    monkey.play(fromEnvironment("DOSPELIN_MONKEY_ACTIONS", kActions));
}

}  // namespace
}  // namespace Tovrane::Testing

// Times the real program's start, from the second start on: from the click that skips the publisher screen to
// a menu that takes clicks, and from the click on "Continue" to the city's management screen, ready for play.
//
//     build/startup_bench MAP_FILE [STARTS]
//
// The map file and the pictures beside it are copied into a new data folder, where the autoplayer plays one
// duty so that the menu has a game to continue. The first start, which fills the caches, is not counted.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <algorithm>
#include <iostream>
#include <vector>

#include "e2e/running_game.hpp"

namespace Tovrane::Bench {
namespace {

namespace fs = std::filesystem;
using Testing::RunningGame;

struct Start {
    qint64 menuMs = 0;
    qint64 cityMs = 0;
};

void storeCity(const fs::path& mapFile, const fs::path& data) {
    fs::create_directories(data / "Maps");
    for (const auto& entry : fs::directory_iterator(mapFile.parent_path())) {
        if (entry.path().filename().string().starts_with(mapFile.stem().string())) {
            fs::copy_file(entry.path(), data / "Maps" / entry.path().filename());
        }
    }
    QProcess player;
    player.start(QString::fromStdString(Testing::buildFolder() / "playtest"),
                 {"--data-dir", QString::fromStdString(data), "--city",
                  QString::fromStdString(mapFile.stem()), "--duties", "1"});
    if (!player.waitForFinished(-1) || player.exitCode() != 0) throw std::runtime_error("playtest failed");
}

bool isCovered(const RunningGame& game) {
    return game.shows("loader") || game.shows("tip") || game.shows("popUp");
}

/// Clicks a control once it stands still, as a player would, and starts the clock with the click.
void clickAtRest(RunningGame& game, const QString& control, QElapsedTimer& clock) {
    QJsonObject before;
    game.waitUntil("the rest of " + control.toStdString(), [&] {
        const QJsonObject now = game.shows(control) ? game.control(control) : QJsonObject();
        const bool still = !now.isEmpty() && now == before;
        before = now;
        return still;
    });
    game.click(control);
    clock.start();
}

Start timeOneStart(const fs::path& data) {
    RunningGame game({"--seed", "1"}, data);
    game.waitUntil("the publisher screen", [&] { return game.shows("launcher.skip"); });
    QElapsedTimer clock;
    Start start;
    // A tip opens over a screen that is ready, so it does not count against it.
    clickAtRest(game, "launcher.skip", clock);
    game.waitUntil("the menu", [&] { return game.shows("menu.continue") && !game.shows("loader"); });
    start.menuMs = clock.elapsed();
    game.clickUntil({"tip.close"}, "the menu without a tip", [&] { return !isCovered(game); });
    clickAtRest(game, "menu.continue", clock);
    game.waitUntil("the city", [&] { return game.shows("management.deploy") && !game.shows("loader"); });
    start.cityMs = clock.elapsed();
    return start;
}

void run(const QStringList& arguments) {
    if (arguments.size() < 2) throw std::runtime_error("usage: startup_bench MAP_FILE [STARTS]");
    const int starts = arguments.value(2, "5").toInt();
    const Testing::TemporaryFolder data;
    storeCity(fs::absolute(arguments[1].toStdString()), data.path());
    timeOneStart(data.path());

    std::vector<Start> times;
    for (int index = 0; index < starts; ++index) {
        times.push_back(timeOneStart(data.path()));
        std::cout << "start " << index + 2 << ": menu usable " << times.back().menuMs << " ms, city ready "
                  << times.back().cityMs << " ms\n";
    }
    const auto [fewest, most] = std::ranges::minmax(times, {}, &Start::menuMs);
    const auto [quickest, slowest] = std::ranges::minmax(times, {}, &Start::cityMs);
    std::cout << "menu usable " << fewest.menuMs << "-" << most.menuMs << " ms, city ready "
              << quickest.cityMs << "-" << slowest.cityMs << " ms\n";
}

}  // namespace
}  // namespace Tovrane::Bench

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    try {
        Tovrane::Bench::run(QCoreApplication::arguments());
    } catch (const std::exception& failure) {
        std::cerr << "startup_bench: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

/*
 * Runs the game on a virtual X screen of its own and lets a test read and click it. A plugin
 * loaded into the game keeps writing a numbered report of the visible controls to a scratch file.
 * look() waits for a newer report, waitUntil() repeats that until a condition holds, and
 * clickUntil() adds mouse clicks sent by xdotool. All of them see the controls only as of the last
 * look.
 */
#include "e2e/running_game.hpp"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <csignal>

#include <sys/prctl.h>

namespace Tovrane::Testing {
namespace {

/// Only a game that is stuck should ever use this up, however busy the machine.
constexpr int kPatienceMs = 240'000;
constexpr int kPollMs = 30;
/// Reports from one click to the next, so that the screen has answered the first.
constexpr int kLooksBetweenClicks = 6;

QString toQt(const std::filesystem::path& path) {
    return QString::fromStdString(path);
}

// A missing file reads as empty, so the log and the report can be asked for before the game has
// written them.
std::string contentsOf(const std::filesystem::path& file) {
    return Files::exists(file) ? Files::read(file) : "";
}

// Asks politely first and kills only if the process has not ended within Qt's default wait of 30
// seconds.
void end(QProcess& process) {
    process.terminate();
    if (process.state() != QProcess::NotRunning && !process.waitForFinished()) process.kill();
}

}  // namespace

// Passing a folder lets a second game carry on with the data of an earlier one. ownData_ has to be
// declared before data_ in the class, as it is read here.
RunningGame::RunningGame(const QStringList& arguments, const std::filesystem::path& dataFolder)
    : data_(dataFolder.empty() ? ownData_.path() : dataFolder) {
    // Neither outlives a test that is killed.
    for (QProcess* child : {&server_, &game_}) {
        // Runs in the child between fork and exec, and the setting survives the exec.
        child->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    }
    // The server picks a free display and prints its number to standard output, hence descriptor
    // 1. With -noreset it does not start afresh when its last client leaves, as each short xdotool
    // call does.
    server_.start("Xvfb",
                  {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
    while (!server_.canReadLine()) {
        if (!server_.waitForReadyRead(kPatienceMs)) throw std::runtime_error("Xvfb does not start");
    }
    environment_.insert("DISPLAY", ":" + server_.readLine().trimmed());
    environment_.insert("QT_QPA_PLATFORM", "xcb");
    environment_.insert("QT_PLUGIN_PATH", toQt(buildFolder() / "tests/plugins"));
    environment_.insert("QT_QPA_GENERIC_PLUGINS", "screenprobe:" + toQt(scratch_.path() / "screen.json"));
    environment_.insert("XDG_RUNTIME_DIR", toQt(scratch_.path()));
    environment_.insert("SDL_AUDIODRIVER", "dummy");
    environment_.insert("LC_ALL", "C.UTF-8");
    environment_.insert("DOSPELIN_OVERPASS", "");
    environment_.insert("DOSPELIN_EXTRACTS", "");

    game_.setProcessEnvironment(environment_);
    game_.setProcessChannelMode(QProcess::ForwardedChannels);
    game_.start(toQt(buildFolder() / "dospelin"), QStringList{"--data-dir", toQt(data_)} + arguments);
}

RunningGame::~RunningGame() {
    // The game goes first, while its display still exists.
    end(game_);
    end(server_);
}

void RunningGame::kill() {
    game_.kill();
    game_.waitForFinished(kPatienceMs);
}

std::string RunningGame::text(const QString& control) const {
    return controls_[control]["text"].toString().toStdString();
}

std::string RunningGame::log() const {
    return contentsOf(data_ / "Dospelin.log");
}

void RunningGame::look() {
    // Returns without an error when the game ends or time runs out, leaving it to waitUntil to
    // notice.
    for (const QDeadlineTimer deadline(kPatienceMs); !hasEnded() && !deadline.hasExpired();) {
        // Serves as the pause between polls, yet returns at once if the game ends.
        game_.waitForFinished(kPollMs);
        const auto report =
            QJsonDocument::fromJson(QByteArray::fromStdString(contentsOf(scratch_.path() / "screen.json")));
        // A report caught half written does not parse and gives number 0, so it is passed over and
        // read again.
        if (report["number"].toInt() > reportNumber_) {
            reportNumber_ = report["number"].toInt();
            controls_ = report["controls"].toObject();
            return;
        }
    }
}

void RunningGame::waitUntil(const std::string& what, const Condition& condition) {
    // One deadline covers the whole wait. The condition is tested before hasEnded(), so a goal
    // reached by the game's ending still counts.
    for (const QDeadlineTimer deadline(kPatienceMs); !condition(); look()) {
        if (hasEnded() || deadline.hasExpired()) {
            throw std::runtime_error(fmt::format("The game {} before {}.\nScreen: {}\nLog:\n{}",
                                                 hasEnded() ? "ended" : "got stuck", what,
                                                 controls_.keys().join(' ').toStdString(), log()));
        }
    }
}

void RunningGame::clickUntil(const QStringList& controls, const std::string& what, const Condition& goal) {
    QJsonObject before;
    int looksToWait = 0;
    waitUntil(what, [&] {
        if (goal()) return true;
        // Takes the first listed control that is shown, so the order of the list sets the
        // priority.
        const auto name = std::ranges::find_if(controls, [&](const QString& each) { return shows(each); });
        const QJsonObject now = name == controls.end() ? QJsonObject() : controls_[*name].toObject();
        // Clicks only where the control stood at the previous look too, so one that is sliding in
        // is left until it rests, and one seen for the first time waits a look. After a click the
        // counter starts at 6, which makes the sixth look after it the earliest for the next.
        if (--looksToWait <= 0 && !now.isEmpty() && now["x"] == before["x"] && now["y"] == before["y"]) {
            click(now);
            looksToWait = kLooksBetweenClicks;
        }
        before = now;
        return false;
    });
}

void RunningGame::clickUntil(const QStringList& controls, const QString& goalControl) {
    clickUntil(controls, "showing " + goalControl.toStdString(), [&] { return shows(goalControl); });
}

void RunningGame::click(const QJsonObject& control) {
    xdotool({"mousemove", QString::number(control["x"].toInt()), QString::number(control["y"].toInt()),
             "click", "1"});
}

QString RunningGame::xdotool(const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(environment_);
    process.start("xdotool", arguments);
    // Also false when xdotool cannot be started at all, so a missing tool is reported and does not
    // pass as a click.
    if (!process.waitForFinished(kPatienceMs)) throw std::runtime_error("xdotool does not run");
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace Tovrane::Testing

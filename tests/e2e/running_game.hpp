#pragma once

#include <QJsonObject>
#include <QProcess>

#include "support/game_test.hpp"

namespace Tovrane::Testing {

/// The real program on an X server of its own, with an empty data folder and no network, worked with xdotool.
/// Controls are named by their `objectName`. Every wait is for a state, never for a time; one that is in vain
/// throws with what the screen and the log then held.
class RunningGame {
public:
    using Condition = std::function<bool()>;

    /// On a data folder of its own, or on the one given, which outlives the game.
    explicit RunningGame(const QStringList& arguments, const std::filesystem::path& dataFolder = {});
    ~RunningGame();

    /// As of the last look. A disabled control counts as absent.
    bool shows(const QString& control) const { return controls_.contains(control); }
    QStringList controls() const { return controls_.keys(); }
    /// Where it is and what it says, as of the last look.
    QJsonObject control(const QString& name) const { return controls_[name].toObject(); }
    std::string text(const QString& control) const;
    std::string log() const;

    void waitUntil(const std::string& what, const Condition& condition);
    /// Until the goal is reached, clicks the first of the controls that is shown, whenever it is at rest. So
    /// a click that came too early or too late is simply made again.
    void clickUntil(const QStringList& controls, const std::string& what, const Condition& goal);
    void clickUntil(const QStringList& controls, const QString& goalControl);

    bool hasEnded() const { return game_.state() == QProcess::NotRunning; }
    /// As a crash or a power cut would end it, with no chance to store anything.
    void kill();
    /// -1 after a crash.
    int exitCode() const { return game_.exitStatus() == QProcess::NormalExit ? game_.exitCode() : -1; }

    /// Waits for the next report from the screen, or for the program's end.
    void look();
    /// Clicks the middle of a control as of the last look.
    void click(const QString& name) { click(control(name)); }
    /// Runs xdotool on the game's X server, and returns what it printed.
    QString xdotool(const QStringList& arguments);

private:
    void click(const QJsonObject& control);

    TemporaryFolder ownData_;
    std::filesystem::path data_;
    TemporaryFolder scratch_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    QProcess server_;
    QProcess game_;
    QJsonObject controls_;
    int reportNumber_ = 0;
};

}  // namespace Tovrane::Testing

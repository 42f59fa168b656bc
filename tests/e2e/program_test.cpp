/*
 * Runs the program as a separate process and judges it by its exit code and output. run() gives
 * each call a cleaned environment and its own runtime folder. The command line tests need no
 * display, while the last test starts a virtual one from a shell script.
 */
#include <QProcess>

#include "support/game_test.hpp"

namespace Tovrane::Testing {
namespace {

using testing::HasSubstr;

// Longer than each single 120 second wait in the script below, so one stuck wait can still be told
// by the script itself.
constexpr int kPatienceMs = 180'000;

// An exitCode of -1 means there was no normal end.
struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string errors;
};

QString program() {
    return QString::fromStdString(buildFolder() / "dospelin");
}

Outcome run(const QString& command, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without this the game could open on the desktop of whoever runs the tests, and the "no
    // display" case would not occur.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    const TemporaryFolder runtimeFolder;
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtimeFolder.path()));
    environment.insert("SDL_AUDIODRIVER", "dummy");
    environment.insert("DOSPELIN_OVERPASS", "");

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(command, arguments);
    // A timeout and a crash both end up as -1, so neither can pass for a refusal, which has to be
    // above 0. A child still running is killed when process is destroyed.
    const bool ended = process.waitForFinished(kPatienceMs) && process.exitStatus() == QProcess::NormalExit;
    return {ended ? process.exitCode() : -1, process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

TEST(Program, TellsItsVersionAndOptions) {
    // The pattern has to match the whole output, so an extra line would fail.
    EXPECT_THAT(run(program(), {"--version"}).out, testing::MatchesRegex("Dospelin [0-9.]+\n"));
    const Outcome help = run(program(), {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, HasSubstr("--data-dir"));
}

TEST(Program, RefusesToStartInOneLine) {
    // Each row pairs the arguments with the text the error has to name. The last has no faulty
    // argument and so gets as far as looking for a display.
    const std::pair<QStringList, const char*> cases[]{
        {{"--fly"}, "--fly"},
        {{"--seed"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "7up"}, "--seed"},
        {{"--size", "800"}, "--size"},
        {{"--size", "0x600"}, "--size"},
        {{"--size", "800x600x2"}, "--size"},
        {{}, "no display"},
    };
    for (const auto& [arguments, reason] : cases) {
        const Outcome outcome = run(program(), arguments);
        EXPECT_GT(outcome.exitCode, 0) << reason;
        EXPECT_THAT(outcome.errors, HasSubstr(reason));
        // One line break means one line: no usage text and no second message.
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
}

TEST(Program, OpensItsWindowAndEndsCleanlyOnASignal) {
    const TemporaryFolder data;
    const TemporaryFolder scratch;
    // The X server picks a free display itself: two tests that guess one at the same time could share it.
    const QString script = R"(
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$2/display" & server=$!
        timeout 120 sh -c 'until [ -s "$0/display" ]; do sleep 0.1; done' "$2" || echo no server
        export DISPLAY=:$(cat "$2/display")
        "$0" --data-dir "$1" --size 900x500 --seed 1 & game=$!
        timeout 120 xdotool search --sync --onlyvisible --name '^Dospelin$' getwindowgeometry
        timeout 120 sh -c 'until grep -qs "splash film" "$0/Dospelin.log"; do sleep 0.1; done' "$1" || echo stuck
        kill -TERM $game
        wait $game; ended=$?
        kill $server
        exit $ended)";
    // With sh -c the first argument after the script becomes $0, so the program is $0, the data
    // folder $1 and the scratch folder $2. The script exits with the game's own code after
    // SIGTERM.
    const Outcome outcome = run("sh", {"-c", script, program(), QString::fromStdString(data.path()),
                                       QString::fromStdString(scratch.path())});
    EXPECT_EQ(outcome.exitCode, 0);
    // As the whole output has to match, a "no server" or "stuck" printed by the script fails here
    // too.
    EXPECT_THAT(outcome.out, testing::MatchesRegex("Window [0-9]+\n +Position[^\n]*\n +Geometry: 900x500\n"));
    EXPECT_THAT(outcome.errors, testing::Not(testing::ContainsRegex("\\[error\\]|qrc:")));
}

}  // namespace
}  // namespace Tovrane::Testing

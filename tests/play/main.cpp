/*
 * Runs the game from the command line and prints one line of JSON for each finished duty. main
 * turns the options into a Plan and hands it to play, which sets up the data folder, builds the
 * Playthrough and asks it for duties until it returns none. Results go to standard output and
 * messages to standard error, so the output can be read by a program.
 */
#include <unistd.h>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <QCoreApplication>

#include "core/services/preferences.hpp"
#include "play/playthrough.hpp"

namespace Tovrane::Play {
namespace {

namespace fs = std::filesystem;

/// The player's data folder: the one asked for, or else one that goes with the run.
class DataFolder {
public:
    explicit DataFolder(const std::string& wanted) : path_(wanted), temporary_(wanted.empty()) {
        if (temporary_) {
            std::string pattern = fs::temp_directory_path() / "dospelin-play-XXXXXX";
            // mkdtemp writes the real name over the six X characters, so the pattern holds the
            // path afterwards.
            if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
            path_ = pattern;
        }
        fs::create_directories(path_);
    }
    ~DataFolder() {
        // Removal errors go into this code and are ignored, because a destructor must not throw. A
        // folder that the user named is left alone.
        std::error_code ignored;
        if (temporary_) fs::remove_all(path_, ignored);
    }
    // A copy would remove the temporary folder while the other object still uses it.
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    Engine::Paths paths() const {
        const fs::path home = fs::absolute(path_);
        // The game's data is looked for beside the executable, whatever the working directory is.
        return {fs::read_symlink("/proc/self/exe").parent_path() / "data", home, home / "Cache"};
    }

private:
    fs::path path_;
    bool temporary_;
};

double residentMegabytes() {
    long size = 0;
    long resident = 0;
    // The second figure in statm counts resident pages: 25600 pages of 4096 bytes make 100 MB. If
    // the file cannot be read the result is 0.
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// The texts are ids, which need no escaping.
void print(const DutyRecord& duty) {
    std::cout
        << fmt::format(
               R"({{"city":"{}","duty":{},"reputation":{:.1f},"resolved":{},"failed":{},"calls":{},"cash":{},)"
               R"("errors":{},"gameSeconds":{:.1f},"wallSeconds":{:.3f},"stepP99Ms":{:.3f},)"
               R"("residentMb":{:.1f},"event":"{}","chapter":{},"outcome":"{}"}})",
               duty.city, duty.duty, duty.reputation, duty.resolved, duty.failed, duty.calls, duty.cash,
               duty.errors, duty.gameSeconds, duty.wallSeconds, duty.stepP99Ms, residentMegabytes(),
               duty.event, duty.chapter, duty.outcome)
        << std::endl;
}

int play(const Plan& plan, const std::string& dataFolder) {
    // Declared before the playthrough and so destroyed after it, which keeps the folder in place
    // as long as the game may write to it.
    const DataFolder folder(dataFolder);
    if (!dataFolder.empty()) Log::open(folder.paths().persistent / "Dospelin.log");
    Playthrough playthrough(plan, folder.paths());
    try {
        while (const auto duty = playthrough.playDuty()) print(*duty);
    } catch (const CannotDeploy& loss) {
        // Being unable to deploy ends the run but is no failure in itself; the exit code depends
        // on the error count alone.
        std::cerr << "playtest: " << loss.what() << '\n';
    }
    return playthrough.errors() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace Tovrane::Play

// The try block spans the whole function, so exceptions from the setup also end in a message and a
// failure code.
int main(int argc, char** argv) try {
    using namespace Tovrane::Play;
    // Qt delivers events, `deleteLater`'s among them, only while an application exists.
    const QCoreApplication application(argc, argv);
    const std::map<std::string, Mode> modes{
        {"free", Mode::Free}, {"story", Mode::Story}, {"daily", Mode::Daily}, {"single", Mode::Single}};
    const std::map<std::string, Style> styles{
        {"good", Style::Good}, {"idle", Style::Idle}, {"monkey", Style::Monkey}};

    Plan plan{.city = Tovrane::Preferences::kDefaultCityId};
    std::string mode = "free";
    std::string style = "good";
    std::string dataFolder;
    CLI::App app("Plays Dospelin without a window and prints one JSON line per duty.");
    // Applies only to options added after it, so it has to come first.
    app.option_defaults()->always_capture_default();
    app.add_option("--city", plan.city, "A city id (a practice map unless one is stored), or a map file");
    app.add_option("--mode", mode, "The way of play")->check(CLI::IsMember(modes));
    app.add_option("--duties", plan.duties, "A finished campaign ends the run sooner")
        ->check(CLI::Range(1, 100000));
    app.add_option("--difficulty", plan.difficulty)->check(CLI::Range(1, 4));
    app.add_option("--seed", plan.seed);
    app.add_option("--style", style)->check(CLI::IsMember(styles));
    app.add_option("--event", plan.event, "Forces a scenario event; the duties go through its days in turn");
    app.add_option("--data-dir", dataFolder, "Keeps the saves and the log; by default nothing is kept");
    // The macro returns from main by itself after a request for help or a bad argument.
    CLI11_PARSE(app, argc, argv);
    // The check against the same map has already let only its keys through, so the lookup finds an
    // entry.
    plan.mode = modes.at(mode);
    plan.style = styles.at(style);

    return play(plan, dataFolder);
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
}

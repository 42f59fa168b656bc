#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QProcess>
#include <cstdlib>

#include "campaign/player_profile.hpp"
#include "core/model/xml_record.hpp"
#include "e2e/running_game.hpp"
#include "engine/text.hpp"
#include "support/city_game_test.hpp"
#include "support/small_disk.hpp"

namespace Tovrane::Testing {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

constexpr int kPatienceMs = 180'000;
/// Long enough to reach a second duty, so that a kill can find any moment of the first.
constexpr int kLongestLifeMs = 2'000;
/// Kills made by default; DOSPELIN_KILLS asks for more.
constexpr int kKillsInCi = 4;
/// Room for the saves, a map and the log.
constexpr std::size_t kDiskBytes = 32 << 20;

int kills() {
    const char* wanted = std::getenv("DOSPELIN_KILLS");
    const auto count = wanted ? Text::parseInt(wanted) : std::nullopt;
    return count.value_or(kKillsInCi);
}

struct Way {
    const char* mode;
    /// Where its city games are stored.
    const char* folder;
};

constexpr Way kWays[]{
    {"free", "FreeGames"}, {"story", "Stories"}, {"daily", "Career"}, {"single", "OneCity"}};

/// The windowless game with the autoplayer at its controls, on the player's folder, for as many duties as it
/// is let live. It prints a line at each duty's close, once the game has saved it.
class Player {
public:
    Player(const fs::path& data, const Way& way, const std::string& city, std::uint64_t seed, int duties) {
        process_.start(QString::fromStdString(buildFolder() / "playtest"),
                       {"--data-dir", QString::fromStdString(data), "--mode", way.mode, "--city",
                        QString::fromStdString(city), "--duties", QString::number(duties), "--seed",
                        QString::number(seed)});
        if (!process_.waitForStarted(kPatienceMs)) throw std::runtime_error("playtest does not start");
    }
    ~Player() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished(kPatienceMs);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// Until the game ends, or until `until` says it is time, which it is asked again and again.
    void watch(const std::function<bool()>& until) {
        while (process_.state() != QProcess::NotRunning && !until()) process_.waitForFinished(0);
    }
    void kill() {
        process_.kill();
        process_.waitForFinished(kPatienceMs);
    }

    /// Every line that was whole when the game ended.
    std::vector<std::string> closedDuties() {
        process_.waitForFinished(kPatienceMs);
        out_ += process_.readAllStandardOutput().toStdString();
        std::vector<std::string> lines;
        for (std::string_view line : Text::split(out_.substr(0, out_.rfind('\n') + 1), '\n')) {
            if (!line.empty()) lines.emplace_back(line);
        }
        return lines;
    }

    std::vector<std::string> errors() {
        std::vector<std::string> lines;
        for (std::string_view line : Text::split(process_.readAllStandardError().toStdString(), '\n')) {
            if (line.starts_with("error: ") || line.starts_with("playtest: ")) lines.emplace_back(line);
        }
        return lines;
    }

    bool endedWell() const { return hasEnded() && process_.exitCode() == 0; }
    /// Also with an error, but not by a crash.
    bool hasEnded() const { return process_.exitStatus() == QProcess::NormalExit; }

private:
    QProcess process_;
    std::string out_;
};

std::string cityOf(const std::string& dutyLine) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(dutyLine))["city"].toString().toStdString();
}

bool isSettled(const std::string& dutyLine) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(dutyLine))["outcome"].toString() != "retry";
}

/// Whether a save is being written: `Files::write` keeps its temporary file beside the finished one.
bool isSaving(const fs::path& data) {
    std::error_code ignored;
    for (fs::recursive_directory_iterator entry(data, ignored), end; entry != end; entry.increment(ignored)) {
        if (entry->path().filename().string().ends_with(".tmp")) return true;
    }
    return false;
}

/// From the start of the program to the stored game that the menu offers to continue, between duties.
void openTheCity(RunningGame& game) {
    const auto isCovered = [&] { return game.shows("loader") || game.shows("tip") || game.shows("popUp"); };
    game.waitUntil("the publisher screen", [&] { return game.shows("launcher.skip"); });
    game.clickUntil({"launcher.skip", "tip.close"}, "the menu",
                    [&] { return game.shows("menu.continue") && !isCovered(); });
    EXPECT_THAT(game.text("menu.continue"), testing::StartsWith("Continue"));
    game.clickUntil({"tip.close", "menu.continue"}, "the city",
                    [&] { return game.shows("management.deploy") && !isCovered(); });
}

class StoredGamesTest : public CityGameTest {
protected:
    /// A first duty that leaves every squad its crew, so that the program can deploy again at once.
    static constexpr std::uint64_t kSeedThatKeepsTheCrews = 2;

    StoredGamesTest() {
        createServices();
        Preferences::cityID = "gridtown";
    }

    /// Each save loads with the game's own reader; none has been set aside as damaged.
    void expectEveryFileLoads() const {
        for (const auto& entry : fs::recursive_directory_iterator(player.path())) {
            const fs::path& file = entry.path();
            const std::string name = file.filename().string();
            const std::string folder = fs::relative(file, player.path()).begin()->string();
            EXPECT_FALSE(Text::contains(name, ".damaged")) << file;
            if (!entry.is_regular_file() || name.starts_with(".")) continue;
            if (file.extension() == ".json") {
                EXPECT_TRUE(QJsonDocument::fromJson(QByteArray::fromStdString(Files::read(file))).isObject())
                    << file;
            } else if (name == "PlayerProfile.xml") {
                PlayerProfile profile;
                EXPECT_NO_THROW(XmlRecord::readFile(file, PlayerProfile::kRoot, [&](XmlRecord& xml) {
                    profile.describe(xml);
                })) << file;
            } else if (std::ranges::count(kWays, folder, &Way::folder) > 0) {
                EXPECT_NO_THROW(LevelData::load(file)) << file;
            }
        }
    }

    /// The duties that the stored city games of that way of play hold as settled.
    int settledDuties(const Way& way) const {
        const fs::path folder = player.path() / way.folder;
        int duties = 0;
        for (const fs::path& file : Files::list(folder)) {
            if (file.extension() == ".xml") duties += LevelData::load(file)->globalStatistics.dutiesDone;
        }
        // A chapter counts its duties from naught; the last save of the campaign, else its checkpoint, holds
        // them all.
        std::error_code none;
        for (const auto& city : fs::directory_iterator(folder, none)) {
            if (!city.is_directory()) continue;
            const fs::path last = city.path() / "lastduty.xml";
            const Statistics totals =
                LevelData::load(Files::exists(last) ? last : city.path() / "checkpoint.xml")
                    ->globalStatistics;
            duties += totals.dutiesOneCityMode;
        }
        return duties;
    }

    TemporaryFolder player;
};

TEST_F(StoredGamesTest, AKillLosesNoMoreThanTheDutyInProgress) {
    constexpr int kDutiesAtMost = 1000;
    Engine::Random moments(11);
    std::map<const Way*, std::string> cities;
    for (const Way& way : kWays) cities[&way] = Preferences::kDefaultCityId;

    for (int round = 0; round < kills(); ++round) {
        const Way& way = kWays[round % std::size(kWays)];
        SCOPED_TRACE(fmt::format("{} game, round {}", way.mode, round));
        const int momentMs = moments.between(0, kLongestLifeMs);
        const QDeadlineTimer randomMoment(momentMs);
        // Every other round waits for a save under way, after the random moment, but not for long.
        const QDeadlineTimer giveUp(momentMs + kLongestLifeMs);
        const bool whileSaving = (round + round / std::ssize(kWays)) % 2 == 1;
        const int before = settledDuties(way);

        Player game(player.path(), way, cities[&way], static_cast<std::uint64_t>(round), kDutiesAtMost);
        game.watch([&] {
            return (randomMoment.hasExpired() && (!whileSaving || isSaving(player.path()))) ||
                   giveUp.hasExpired();
        });
        game.kill();

        const auto closed = game.closedDuties();
        EXPECT_THAT(game.errors(), testing::IsEmpty());
        expectEveryFileLoads();
        // A campaign's failed duty may send the player back to a chapter's start.
        if (std::ranges::all_of(closed, isSettled)) {
            const int settled = before + static_cast<int>(closed.size());
            // The close of a duty may have been saved just before the kill, and not yet printed.
            EXPECT_THAT(settledDuties(way), testing::AnyOf(settled, settled + 1));
        }
        if (!closed.empty()) cities[&way] = cityOf(closed.back());
    }

    // Left alone, each game goes on from its saves.
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.mode);
        const int before = settledDuties(way);
        Player game(player.path(), way, cities[&way], 1, 1);
        game.watch([] { return false; });

        EXPECT_TRUE(game.endedWell());
        EXPECT_THAT(game.errors(), testing::IsEmpty());
        const auto closed = game.closedDuties();
        ASSERT_EQ(closed.size(), 1);
        if (isSettled(closed[0])) {
            EXPECT_EQ(settledDuties(way), before + 1);
        }
        expectEveryFileLoads();
    }
}

TEST_F(StoredGamesTest, TheProgramKilledOnDutyGoesOnFromTheDeployment) {
    constexpr int kLongestDutyMs = 3'000;
    const Way& way = kWays[0];
    Player(player.path(), way, Preferences::kDefaultCityId, kSeedThatKeepsTheCrews, 1).closedDuties();
    {
        RunningGame game({"--size", "1024x576", "--seed", "1"}, player.path());
        openTheCity(game);
        game.clickUntil({"tip.close", "management.deploy"}, "duty.start");
        game.clickUntil({"tip.close", "duty.start"}, "the duty", [&] { return !game.shows("duty.start"); });
        const QDeadlineTimer randomMoment(Engine::Random(3).between(0, kLongestDutyMs));
        game.waitUntil("a random moment of the duty", [&] { return randomMoment.hasExpired(); });
        EXPECT_THAT(game.log(), HasSubstr("Save made at"));
        game.kill();
    }
    expectEveryFileLoads();
    EXPECT_EQ(settledDuties(way), 1);

    RunningGame game({"--size", "1024x576", "--seed", "2"}, player.path());
    openTheCity(game);
    EXPECT_THAT(game.log(), testing::Not(testing::ContainsRegex("\\[error\\]|qrc:")));
}

TEST_F(StoredGamesTest, OnAFullOrReadOnlyDiskTheGameSaysSoAndPlaysOn) {
    const Way& way = kWays[0];
    const fs::path save = player.path() / way.folder / (std::string(Preferences::kDefaultCityId) + ".xml");

    for (const auto& [reason, make, mend] : kDiskFaults) {
        SCOPED_TRACE(reason);
        SmallDisk disk(player.path(), kDiskBytes);
        if (!disk.isMounted()) GTEST_SKIP() << "No disk can be mounted here";
        Player(player.path(), way, Preferences::kDefaultCityId, 1, 1).closedDuties();
        const std::string saved = Files::read(save);

        (disk.*make)();
        Player game(player.path(), way, Preferences::kDefaultCityId, 2, 2);
        EXPECT_EQ(game.closedDuties().size(), 2);
        EXPECT_TRUE(game.hasEnded());
        EXPECT_THAT(game.errors(),
                    testing::Contains(AllOf(HasSubstr("could not be saved"), HasSubstr(reason))));
        EXPECT_EQ(Files::read(save), saved);

        (disk.*mend)();
        expectEveryFileLoads();
        const int before = settledDuties(way);
        Player again(player.path(), way, Preferences::kDefaultCityId, 3, 1);
        EXPECT_EQ(again.closedDuties().size(), 1);
        EXPECT_TRUE(again.endedWell());
        EXPECT_EQ(settledDuties(way), before + 1);
    }
}

TEST_F(StoredGamesTest, TheProgramOnAReadOnlyDiskSaysThatItCannotSaveAndPlaysOn) {
    const fs::path save =
        player.path() / kWays[0].folder / (std::string(Preferences::kDefaultCityId) + ".xml");
    SmallDisk disk(player.path(), kDiskBytes);
    if (!disk.isMounted()) GTEST_SKIP() << "No disk can be mounted here";
    Player(player.path(), kWays[0], Preferences::kDefaultCityId, kSeedThatKeepsTheCrews, 1).closedDuties();
    {
        // The first start fetches what the menu needs.
        RunningGame first({"--size", "1024x576", "--seed", "1"}, player.path());
        openTheCity(first);
    }
    const std::string saved = Files::read(save);
    // Nor can the cache's folder be made again.
    fs::remove_all(player.path() / "Cache");
    disk.makeReadOnly();

    RunningGame game({"--size", "1024x576", "--seed", "1"}, player.path());
    openTheCity(game);
    game.clickUntil({"tip.close", "management.deploy"}, "popUp.message");
    EXPECT_THAT(game.text("popUp.message"), AllOf(HasSubstr("could not be saved"), HasSubstr("Read-only")));
    game.clickUntil({"popUp.ok", "tip.close", "duty.start"}, "the duty", [&] {
        return !game.shows("popUp") && !game.shows("duty.start") && game.shows("duty.back");
    });
    EXPECT_FALSE(game.hasEnded());
    EXPECT_EQ(Files::read(save), saved);
}

}  // namespace
}  // namespace Tovrane::Testing

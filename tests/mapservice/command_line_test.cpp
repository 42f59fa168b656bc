/*
 * Runs the built `dospelin-maps` program as a child process inside `home` and judges it from
 * outside: by exit code, error output and the files it leaves. `run` keeps the error output of the
 * latest call in `complaint`, so a test must look at it before running again.
 */
#include "mapservice/osm_document.hpp"
#include "support/game_test.hpp"

#include <QImage>
#include <QProcess>

namespace Tovrane::Testing {
namespace {

using namespace testing;

class MapsProgram : public GameTest {
protected:
    int run(const QString& arguments) {
        QProcess process;
        process.setWorkingDirectory(QString::fromStdString(home.path()));
        process.start(QString::fromStdString(buildFolder() / "dospelin-maps"),
                      QProcess::splitCommand(arguments));
        // Waits without a time limit. It also returns false when the program could not be started.
        // The exit status is checked apart, since a crash would otherwise pass for a refusal with
        // a non-zero code.
        EXPECT_TRUE(process.waitForFinished(-1));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        complaint = process.readAllStandardError().toStdString();
        return process.exitCode();
    }

    std::string complaint;
};

TEST_F(MapsProgram, BuildsTheMapFileAndThreePictures) {
    Files::write(home.path() / "town.osm", OsmDocument::grid(6).xml());
    ASSERT_EQ(
        run("build town.osm --out maps --id 42 --name \"Little Town\" --box 10.001,60.001,10.009,60.003"), 0);

    EXPECT_EQ(complaint, "");
    EXPECT_EQ(Files::list(home.path() / "maps").size(), 4u);
    const CityMap map = loadMap(home.path() / "maps/42.xml");
    // The box asked for is about 445 metres wide but 222 high, so it has to grow to a square while
    // its western edge stays at 10.001.
    expectPlayable(map);
    EXPECT_NEAR(map.xmin, 10.001, 1e-6);
    EXPECT_THAT(Files::read(home.path() / "maps/42.xml"), HasSubstr(R"(k="name" v="Little Town")"));
    for (const auto& [file, side] :
         {std::pair("42BCG.png", 4096), {"42BCGbig.png", 2048}, {"42BCGsmall.png", 1024}}) {
        EXPECT_EQ(QImage(QString::fromStdString(home.path() / "maps" / file)).size(), QSize(side, side))
            << file;
    }
}

TEST_F(MapsProgram, BadInputGetsOneLineAndLeavesNothing) {
    const std::string good = OsmDocument::grid(6).xml();
    OsmDocument paths;
    paths.way({{0, 0}, {1, 1}}, "highway=footway");
    Files::write(home.path() / "good.osm", good);
    Files::write(home.path() / "cut.osm", good.substr(0, good.size() - 200));
    Files::write(home.path() / "paths.osm", paths.xml());
    Files::write(home.path() / "empty.osm.pbf", "");
    // XML under a `.pbf` name: the ending decides how a file is read.
    Files::write(home.path() / "noise.osm.pbf", good);

    const std::vector<std::pair<QString, std::string>> cases{
        {"absent.osm", "no such file"},     {"empty.osm.pbf", "empty"},
        {"noise.osm.pbf", "damaged"},       {"cut.osm", "damaged"},
        {"paths.osm", "no drivable roads"}, {"good.osm --id ../up", "ASCII letters"},
        {"good.osm --box 1,2,3", "--box"},  {"good.osm --box 1,2,1.1,2.1", "inside the box"},
    };
    for (const auto& [arguments, reason] : cases) {
        SCOPED_TRACE(arguments.toStdString());
        EXPECT_NE(run("build --out maps " + arguments), 0);
        EXPECT_THAT(complaint, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(complaint, '\n'), 1);
        // `home` serves all the cases, so a folder left by one would fail the later ones too.
        EXPECT_FALSE(std::filesystem::exists(home.path() / "maps"));
    }
}

}  // namespace
}  // namespace Tovrane::Testing

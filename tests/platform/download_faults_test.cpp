/*
 * Searches for a city and downloads it over HTTP while one chosen request goes wrong, then does
 * the same again with a healthy server. Each row of the table names a fault and the part of an
 * address that it strikes. After the failure the player must see the pop-up, the older files must
 * be unchanged and no temporary file may remain. After the second attempt the city must be
 * complete.
 */
#include "citymap/client/map_downloader.hpp"
#include "citymap/map_files.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/tip_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "platform/faulty_server.hpp"
#include "platform/qt_web.hpp"

namespace Tovrane::Testing {
namespace {

const std::string kCity = Preferences::kDefaultCityId;

struct Case {
    const char* name;
    Fault fault;
    /// The GET whose address holds this goes wrong.
    const char* victim;
};

/// The real client and adapter, searching for a city and downloading it from the real service, with a fault
/// put in between.
class DownloadFaults : public FaultyServerTest, public testing::WithParamInterface<Case> {
protected:
    DownloadFaults() {
        options.ports.web = std::make_shared<QtWeb>();
        relaunch();
        createServices();
        fault = GetParam().fault;
        victim = GetParam().victim;
        // The answer is well formed, but its id would lead out of the maps folder if it were used
        // as a file name.
        wrongBody = R"(<osm><city><node id="../../escape"/></city></osm>)";
    }

    void searchAndDownloadFrom(const std::string& origin) {
        MapServerSettings::serviceAddr = MapServerSettings::serviceAddrDef = origin + "/MapServer1.1mob";
        auto& client = Engine::scene().create<MapDownloader>();
        client.startRoutine(client.checkTranslator("Kapolei"));
        runWhile([] { return TipManager::instance->loader; });
        // The game may have timed out while the server still holds the request; this frees the
        // server for the next one.
        isStalling = false;
    }
};

TEST_P(DownloadFaults, ThePlayerIsToldAndCanTryAgainAndLosesNothing) {
    const Case& test = GetParam();
    // Part of an earlier copy, so that the search goes on to download.
    Files::write(mapFilePath(kCity), "old map");
    Files::write(mapsFolder() / (kCity + "BCG.png"), "old picture");
    // A failed search ends before any download, so no download error is logged. The WrongBody row
    // is the exception: its search yields an id, and the download then fails on it.
    if (test.victim != std::string_view("translator") || test.fault == Fault::WrongBody)
        expectError("Error while downloading");

    // The server lives only for this statement, so its port is closed by the time the game
    // connects.
    const std::string closedPort = LoopbackServer([](const auto&, auto&) {}).origin;
    searchAndDownloadFrom(test.fault == Fault::Refused ? closedPort : server.origin);

    EXPECT_TRUE(PopUpManager::instance->alertPanel);
    EXPECT_EQ(PopUpManager::instance->popUpText, WendraxManager::Get("popup.message.no_connection"));
    EXPECT_FALSE(MapDownloader::instance->isRunning);
    // Still the two files written above: nothing was added, not even a partial file.
    EXPECT_EQ(Files::list(mapsFolder()).size(), 2u);
    EXPECT_EQ(Files::read(mapFilePath(kCity)), "old map");
    EXPECT_EQ(Files::read(mapsFolder() / (kCity + "BCG.png")), "old picture");
    EXPECT_THAT(Files::list(Engine::paths().cache / "Maps"), testing::IsEmpty());

    PopUpManager::instance->press(PopUpManager::Button::Confirm);
    // The pop-up does not end the fault in this fixture, so it is cleared by hand before the
    // second search.
    fault = Fault::None;
    searchAndDownloadFrom(server.origin);
    EXPECT_TRUE(MapDownloader::isAllCityFilesStored(kCity));
    EXPECT_THAT(Files::read(mapFilePath(kCity)), testing::HasSubstr("Kapolei"));
}

// CutShort announces the full length and stops halfway, which the transfer can notice. HalfAFile
// is a complete answer with half the content, so only a look at the content can reveal it. The
// victim of the Refused row never reaches the server, but it tells the test that no download error
// is due.
constexpr auto kCases = std::to_array<Case>({
    {"Refused", Fault::Refused, "translator"},
    {"SearchStalled", Fault::Stalled, "translator"},
    {"SearchFails", Fault::ServerError, "translator"},
    {"SearchGarbage", Fault::Garbage, "translator"},
    {"IdWithDots", Fault::WrongBody, "translator"},
    {"MapStalled", Fault::Stalled, "/map?"},
    {"MapNotFound", Fault::NotFound, "/map?"},
    {"MapFails", Fault::ServerError, "/map?"},
    {"MapEmpty", Fault::Empty, "/map?"},
    {"MapCutShort", Fault::CutShort, "/map?"},
    {"HalfAMap", Fault::HalfAFile, "/map?"},
    {"MapGarbage", Fault::Garbage, "/map?"},
    {"PictureStalled", Fault::Stalled, "BCGbig"},
    {"PictureNotFound", Fault::NotFound, "BCGbig"},
    {"PictureCutShort", Fault::CutShort, "BCGbig"},
    {"HalfAPicture", Fault::HalfAFile, "BCGbig"},
    {"PictureGarbage", Fault::Garbage, "BCGbig"},
});

INSTANTIATE_TEST_SUITE_P(OverHttp, DownloadFaults, testing::ValuesIn(kCases),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace Tovrane::Testing

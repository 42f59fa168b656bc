/*
 * Follows the download of a city from the request to the stored files. The tests fill a fake web
 * with files, can hold a transfer at a given progress, and then start the client and let frames or
 * seconds pass. Files gather in a staging folder and reach the maps folder when the city is
 * complete, which lets the tests tell an aborted download from a finished one. The fixture's
 * overlay, pop-up and menu show what the player would see.
 */
#include "campaign/player_profile_manager.hpp"
#include "citymap/map_client_fixture.hpp"
#include "citymap/map_files.hpp"
#include "core/services/game_orientation.hpp"

namespace Tovrane::Testing {
namespace {

using namespace testing;

class CityDownload : public MapClientTest {
protected:
    // The folder where a download collects its files. Anything left in it after an end or an abort
    // is a leftover.
    static bool isStagingEmpty() { return Files::list(Engine::paths().cache / "Maps").empty(); }

    // The request that makes the server build a city which neither host offers ready-made.
    const std::string buildRequest = kServer + "/map?cityID=7";
};

TEST_F(CityDownload, TakesEachFileFromTheFirstHostThatHasIt) {
    hostCity(kStorage, "7");
    // The storage has the whole city and the CDN only this one picture. It is fetched from the CDN
    // all the same, so the CDN comes first in the search.
    web->files[kCdn + "7/7BCGbig.png"] = kPicture;
    client().downloadCity("7", "Oslo");
    step(5);

    // Probing for a file is recorded too. Only the real transfers are compared below.
    std::erase_if(web->asked, [](const std::string& request) { return request.starts_with("HEAD"); });
    EXPECT_THAT(web->asked,
                ElementsAre("GET " + kStorage + "7/7.xml", "GET " + kStorage + "7/7BCG.png",
                            "GET " + kCdn + "7/7BCGbig.png", "GET " + kStorage + "7/7BCGsmall.png"));
    EXPECT_TRUE(MapDownloader::isAllCityFilesStored("7"));
    EXPECT_TRUE(isStagingEmpty());
    EXPECT_EQ(Preferences::cityID, "7");
    EXPECT_FALSE(client().isRunning || overlay().loader || overlay().abortButton);
    EXPECT_TRUE(overlay().tip && overlay().buttonsVisible);
}

TEST_F(CityDownload, WarnsOfEachTransferAndOfAnAbortThatClosesTheCampaignInEitherLayout) {
    std::vector<std::string> warnings;
    int probes = 0;
    // Probes of the CDN are counted instead of listed, and timing lines are dropped, so the list
    // holds just the messages about transfers and aborts.
    const Log::Listener listener([&](Log::Level level, std::string_view line) {
        if (level != Log::Level::Warning) return;
        if (line.starts_with("checking url " + kCdn + "7/7")) {
            ++probes;
        } else if (line.find(" time : ") == std::string_view::npos) {  // reading the map file for its name
            warnings.emplace_back(line);
        }
    });
    hostCity(kCdn, "7");
    client().downloadCity("7", "Oslo");
    step(5);
    ASSERT_TRUE(MapDownloader::isAllCityFilesStored("7"));
    EXPECT_THAT(warnings, ElementsAre("Downloading map data from " + kCdn + "7/7.xml",
                                      "Downloading map from " + kCdn + "7/7BCG.png",
                                      "Downloading map from " + kCdn + "7/7BCGbig.png",
                                      "Downloading map from " + kCdn + "7/7BCGsmall.png"));
    // The first host has all four files, so a single probe for each is enough.
    EXPECT_EQ(probes, 4) << "a found file";

    warnings.clear();
    // A round aborts twice, without and then with an unfinished career on show. The first abort
    // gives the issue line alone, the second names the window for the layout before it. The
    // portrait round starts with a plain issue line again, so the abort must also have turned
    // showsUnfinishedCareer off.
    for (const Vec2 window : {Vec2{1280, 720}, Vec2{750, 1334}}) {
        ScreenOrientationComponent::screenResized(window);
        client().downloadingCampaign = true;
        client().abortDownload();
        menu.showsUnfinishedCareer = true;
        client().downloadingCampaign = true;
        client().abortDownload();
        EXPECT_FALSE(client().downloadingCampaign);
    }
    const std::string issue = "Map Downloader Issue?";
    EXPECT_THAT(warnings, ElementsAre(issue, "Map Download: careerWindow", issue, issue,
                                      "Map Download: careerWindowMobile", issue));
}

TEST_F(CityDownload, HasTheServerBuildACityAndWaitsForItsPictures) {
    web->files[buildRequest] = GridTown::xml("7");
    // Held at progress 0, the request neither ends nor fails. After 100 seconds the player still
    // sees the waiting text and can abort.
    web->held[buildRequest] = 0;
    client().downloadCity("7", "Oslo");
    runFor(100);
    EXPECT_EQ(overlay().loaderText, WendraxManager::Get("popup.loader.map_converting"));
    EXPECT_TRUE(overlay().abortButton);

    // With progress to report, the text changes to the city's name and a percentage: 0.5 becomes
    // 50%.
    web->held[buildRequest] = 0.5f;
    step();
    EXPECT_THAT(overlay().loaderText, AllOf(HasSubstr("Oslo"), EndsWith(" 50%")));

    web->held.clear();
    runFor(10);
    EXPECT_EQ(overlay().loaderText, WendraxManager::Get("popup.loader.image_converting"));
    // The pictures are looked for at intervals, so their arrival is not noticed at once. After 2.9
    // seconds the map is still not stored; after 4.4 seconds the whole city is.
    hostPictures(kStorage, "7");
    runFor(2.9f);
    EXPECT_FALSE(MapDownloader::isMapFileStored("7"));
    runFor(1.5f);
    EXPECT_TRUE(MapDownloader::isAllCityFilesStored("7"));
}

TEST_F(CityDownload, AnAbortReachesADownloadThatAnotherObjectStarted) {
    // An older map of the same city, which an aborted download must leave untouched.
    Files::write(mapFilePath("7"), "old");
    web->files[buildRequest] = GridTown::xml("7");
    // The routine belongs to another object, so stopping the client's own routines would not end
    // it. The abort has to reach it by the raised request.
    const auto waiting =
        Engine::scene().create<Engine::SceneObject>().startRoutine(client().GetCity("7", "Oslo"));
    runFor(2);
    ASSERT_FALSE(isStagingEmpty());

    overlay().abortRequested.raise();
    // The pictures turn up after the abort. A download that was still alive would now finish and
    // replace the old map.
    hostPictures(kStorage, "7");
    runFor(10);
    EXPECT_FALSE(waiting.isRunning() || client().isRunning);
    EXPECT_FALSE(overlay().loader || overlay().tip || popUp().popUp);
    EXPECT_TRUE(isStagingEmpty());
    EXPECT_EQ(Files::read(mapFilePath("7")), "old");
}

TEST_F(CityDownload, PicturesThatNeverComeCanBeGivenUpEvenWithoutTips) {
    Preferences::showTotd = false;
    // The server builds the map but no host gets its pictures, so the client keeps waiting until
    // the abort.
    web->files[buildRequest] = GridTown::xml("7");
    client().downloadCity("7", "Oslo");
    runFor(5);
    ASSERT_TRUE(overlay().abortButton);

    overlay().abortRequested.raise();
    runFor(2);
    EXPECT_FALSE(client().isRunning || overlay().loader || overlay().abortButton || popUp().popUp);
}

TEST_F(CityDownload, ASecondDownloadIsRefusedWhileOneRuns) {
    hostCity(kCdn, "7");
    hostCity(kCdn, "8");
    // Keeps the first download busy. Without it the refusal could not be told from two downloads
    // in a row.
    web->held[kCdn + "7/7BCG.png"] = 0;
    client().downloadCity("7", "Oslo");
    client().downloadCity("8", "Bergen");
    web->held.clear();
    // City 8 is hosted in full, so its absence shows a refusal and not a failed transfer.
    step(5);
    EXPECT_TRUE(MapDownloader::isAllCityFilesStored("7"));
    EXPECT_FALSE(MapDownloader::isMapFileStored("8"));
}

TEST_F(CityDownload, AQuietOneLeavesTheRunningGameAlone) {
    hostCity(kCdn, "7");
    Preferences::cityID = "playing";
    // Set before the start, since it governs what happens at the end: the files are stored, but
    // the current city stays and no window opens.
    client().quietDownloading = true;
    client().downloadCity("7", "Oslo");
    step(5);
    EXPECT_TRUE(MapDownloader::isAllCityFilesStored("7"));
    EXPECT_EQ(Preferences::cityID, "playing");
    EXPECT_FALSE(client().isRunning || popUp().popUp);
}

TEST_F(CityDownload, WithoutTipsTheScreenIsClearAfterwards) {
    hostCity(kCdn, "7");
    // Holds the first file so that the loader can be seen before any frame has passed. There is no
    // abort button yet at this point.
    web->held[kCdn + "7/7.xml"] = 0;
    Preferences::showTotd = false;
    client().downloadCity("7", "Oslo");
    EXPECT_TRUE(overlay().loader);
    EXPECT_FALSE(overlay().abortButton);
    web->held.clear();
    step(5);
    EXPECT_FALSE(popUp().popUp);
}

TEST_F(CityDownload, AListByNamePassesOverWhatIsUnknownOrStored) {
    web->files[kServer + "/translator?cityname=Hyderabad"] = "<osm>" + cityXml("7") + cityXml("8") + "</osm>";
    // A city with a name but no id, which gives nothing to download.
    web->files[kServer + "/translator?cityname=Kabul"] =
        R"(<osm><city><tag k="name" v="Kabul"/></city></osm>)";
    // An id that would name the parent folder if it were used in a path. It is passed over like
    // the other unusable answers.
    web->files[kServer + "/translator?cityname=Giza"] = "<osm>" + cityXml("..") + "</osm>";
    hostCity(kCdn, "7");
    const auto list = client().startRoutine(client().downloadContentBIG());
    ASSERT_TRUE(runUntil([&] { return !list.isRunning(); }));
    EXPECT_THAT(menu.calls, ElementsAre("add 7", "refresh 7"));
    // The last request is for the last name in the list, so the unusable answers before it did not
    // end the run.
    EXPECT_THAT(web->asked.back(), EndsWith("Hanoi"));
    EXPECT_FALSE(popUp().alertPanel);
}

TEST_F(CityDownload, TheCampaignsListFetchesTheMissingCitiesDespiteAFailure) {
    // The lost city stands before Oslo on purpose of order: 7 can only arrive if the run goes on
    // after the failure of 9. City 6 is installed already and so causes no call to the menu.
    PlayerProfileManager::profile().campaign.levelList = {std::make_shared<Scenario>("Stored", "6"),
                                                          std::make_shared<Scenario>("Lost", "9"),
                                                          std::make_shared<Scenario>("Oslo", "7")};
    GridTown::install("6");
    hostCity(kCdn, "7");
    expectError("Error while downloading 9");
    bool hasEnded = false;
    // The callback comes when the whole list has been dealt with, failures included.
    client().startRoutine(client().downloadContent([&] { hasEnded = true; }));
    ASSERT_TRUE(runUntil([&] { return hasEnded; }));
    EXPECT_THAT(menu.calls, ElementsAre("add 7", "refresh 7"));
    EXPECT_FALSE(client().downloadingCampaign);
    EXPECT_TRUE(overlay().buttonsVisible);
}

}  // namespace
}  // namespace Tovrane::Testing

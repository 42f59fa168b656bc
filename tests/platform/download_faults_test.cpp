#include "citymap/client/map_downloader.hpp"
#include "citymap/map_files.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/tip_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "mapservice/service/request_handler.hpp"
#include "platform/qt_web.hpp"
#include "support/game_test.hpp"
#include "support/loopback_server.hpp"

#include <QCoreApplication>

namespace Tovrane::Testing {
namespace {

using namespace std::chrono_literals;

const std::string kCity = Preferences::kDefaultCityId;

enum class Fault { Refused, Stalled, NotFound, ServerError, Empty, CutShort, HalfAFile, Garbage, EscapingId };

struct Case {
    const char* name;
    Fault fault;
    /// The GET whose address holds this goes wrong.
    const char* victim;
};

/// The real client and adapter, searching for a city and downloading it from the real service, with a fault
/// put in between.
class DownloadFaults : public GameTest, public testing::WithParamInterface<Case> {
protected:
    DownloadFaults() {
        options.ports.web = std::make_shared<QtWeb>();
        relaunch();
        createServices();
    }

    ~DownloadFaults() override {
        isStalling = false;
        // The adapter goes before Qt does.
        options.ports = {};
        relaunch();
    }

    void serve(const httplib::Request& request, httplib::Response& reply) {
        const MapService::Response good = service.answer(request.target);
        reply.status = good.status;
        reply.body = good.body;
        if (!isFaulty || request.method != "GET" ||
            request.target.find(GetParam().victim) == std::string::npos)
            return;

        const std::string half = good.body.substr(0, good.body.size() / 2);
        switch (GetParam().fault) {
        case Fault::Refused: break;
        case Fault::Stalled:
            for (isStalling = true; isStalling;) std::this_thread::sleep_for(5ms);
            break;
        case Fault::NotFound: reply.status = 404; break;
        case Fault::ServerError: reply.status = 500; break;
        case Fault::Empty: reply.body.clear(); break;
        case Fault::CutShort:
            reply.body.clear();
            reply.set_content_provider(good.body.size(), "application/octet-stream",
                                       [half](auto, auto, httplib::DataSink& sink) {
                                           sink.write(half.data(), half.size());
                                           return false;
                                       });
            break;
        case Fault::HalfAFile: reply.body = half; break;
        case Fault::Garbage: reply.body = "<html><body>Log in to this network first</body></html>"; break;
        case Fault::EscapingId: reply.body = R"(<osm><city><node id="../../escape"/></city></osm>)"; break;
        }
    }

    /// The game's clock runs only while the server stalls, so a slow machine cannot cause a time-out.
    void searchAndDownloadFrom(const std::string& origin) {
        MapServerSettings::serviceAddr = MapServerSettings::serviceAddrDef = origin + "/MapServer1.1mob";
        MapDownloader& client = Engine::scene().create<MapDownloader>();
        client.startRoutine(client.checkTranslator("Kapolei"));
        while (TipManager::instance->loader) {
            QCoreApplication::processEvents();
            step(1, isStalling ? 0.25f : 0);
            if (!isStalling) std::this_thread::sleep_for(1ms);
        }
        isStalling = false;
    }

    int argumentCount = 1;
    std::string programName = "test";
    char* arguments = programName.data();
    std::unique_ptr<QCoreApplication> application =
        QCoreApplication::instance() ? nullptr
                                     : std::make_unique<QCoreApplication>(argumentCount, &arguments);
    std::atomic<bool> isFaulty = true;
    std::atomic<bool> isStalling = false;
    MapService::RequestHandler service{{.storage = home.path() / "served",
                                        .pictureSize = 64,
                                        .practiceBlocks = MapService::PracticeTown::kTiny}};
    LoopbackServer server{[this](const auto& request, auto& reply) { serve(request, reply); }};
};

TEST_P(DownloadFaults, ThePlayerIsToldAndCanTryAgainAndLosesNothing) {
    const Case& test = GetParam();
    // Part of an earlier copy, so that the search goes on to download.
    Files::write(mapFilePath(kCity), "old map");
    Files::write(mapsFolder() / (kCity + "BCG.png"), "old picture");
    if (test.victim != std::string_view("translator") || test.fault == Fault::EscapingId)
        expectError("Error while downloading");

    const std::string closedPort = LoopbackServer([](const auto&, auto&) {}).origin;
    searchAndDownloadFrom(test.fault == Fault::Refused ? closedPort : server.origin);

    EXPECT_TRUE(PopUpManager::instance->alertPanel);
    EXPECT_EQ(PopUpManager::instance->popUpText, WendraxManager::Get("popup.message.no_connection"));
    EXPECT_FALSE(MapDownloader::instance->isRunning);
    EXPECT_EQ(Files::list(mapsFolder()).size(), 2u);
    EXPECT_EQ(Files::read(mapFilePath(kCity)), "old map");
    EXPECT_EQ(Files::read(mapsFolder() / (kCity + "BCG.png")), "old picture");
    EXPECT_THAT(Files::list(Engine::paths().cache / "Maps"), testing::IsEmpty());

    PopUpManager::instance->press(PopUpManager::Button::Confirm);
    isFaulty = false;
    searchAndDownloadFrom(server.origin);
    EXPECT_TRUE(MapDownloader::isAllCityFilesStored(kCity));
    EXPECT_THAT(Files::read(mapFilePath(kCity)), testing::HasSubstr("Kapolei"));
}

constexpr auto kCases = std::to_array<Case>({
    {"Refused", Fault::Refused, "translator"},
    {"SearchStalled", Fault::Stalled, "translator"},
    {"SearchFails", Fault::ServerError, "translator"},
    {"SearchGarbage", Fault::Garbage, "translator"},
    {"IdWithDots", Fault::EscapingId, "translator"},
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

#include "campaign/achievement_manager.hpp"
#include "citymap/client/map_downloader.hpp"
#include "citymap/map_files.hpp"
#include "core/content/asset_bundle_manager.hpp"
#include "core/content/asset_dlc_manager.hpp"
#include "core/content/external_assets_manager.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/tip_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "mapservice/service/request_handler.hpp"
#include "platform/qt_web.hpp"
#include "support/game_test.hpp"
#include "support/loopback_server.hpp"
#include "support/zip_file.hpp"

#include <QCoreApplication>

namespace Tovrane::Testing {
namespace {

using namespace std::chrono_literals;
using Button = PopUpManager::Button;

enum class Fault { None, Refused, Stalled, NotFound, ServerError, Empty, CutShort, Garbage, WrongCrc };

class UnpluggableWeb : public Engine::WebPort {
public:
    bool isReachable(std::string_view /*url*/) override { return isPlugged; }
    std::unique_ptr<Engine::WebRequest> send(Method method, const std::string& url) override {
        return network_.send(method, url);
    }

    bool isPlugged = true;

private:
    QtWeb network_;
};

class MoodyGameService : public Engine::LocalGameService {
public:
    void signIn(std::function<void(bool)> answer) override { answer(accepts); }

    bool accepts = true;
};

/// The content load over real HTTP from the real service, with a fault put in between.
class ContentLoad : public GameTest {
protected:
    ContentLoad() {
        options.ports.web = web;
        options.ports.gameService = gameService;
        relaunch();
        writeZip(home.path() / "outdated", {{"old.xml", "<old/>"}});
        outdated = Files::read(home.path() / "outdated");
    }

    ~ContentLoad() override {
        isStalling = false;
        // The adapter goes before Qt does.
        options.ports = {};
        relaunch();
        web.reset();
    }

    void serve(const httplib::Request& request, httplib::Response& reply) {
        ++requests;
        const MapService::Response good = service.answer(request.target);
        reply.status = good.status;
        reply.body = good.body;
        if (!request.target.ends_with(victim)) return;

        switch (fault) {
        case Fault::None:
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
                                       [body = good.body](auto, auto, httplib::DataSink& sink) {
                                           sink.write(body.data(), body.size() / 2);
                                           return false;
                                       });
            break;
        case Fault::Garbage: reply.body = "<html><body>Log in to this network first</body></html>"; break;
        case Fault::WrongCrc: reply.body = outdated; break;
        }
    }

    void openMenu() {
        Engine::prefs().setString("serviceAddr", server.origin + "/MapServer1.1mob");
        createServices();
        Engine::scene().create<AchievementManager>();
        Engine::scene().create<MapDownloader>();
        createContentLoaders();
    }

    /// The game's clock runs only while the server stalls, so a slow machine cannot cause a time-out.
    void runWhile(const std::function<bool()>& condition) {
        do {
            QCoreApplication::processEvents();
            step(1, isStalling && fault == Fault::Stalled ? 0.25f : 0);
            if (!isStalling) std::this_thread::sleep_for(1ms);
            if (box().alertPanel) fault = Fault::None;
        } while (condition());
    }

    void finishLoad() {
        runWhile([] { return ExternalAssetsManager::instance->IsOnLoad(); });
        isStalling = false;
    }

    static void expectEverythingLoaded() {
        EXPECT_TRUE(AssetBundleManager::instance->isLoaded());
        EXPECT_TRUE(AssetDLCManager::instance->ostmereDLC.isLoaded());
        EXPECT_TRUE(AssetDLCManager::instance->trennhalDLC.isLoaded());
        EXPECT_TRUE(MapDownloader::isAllCityFilesStored(Preferences::kDefaultCityId));
        EXPECT_FALSE(box().alertPanel);
        EXPECT_FALSE(TipManager::instance->loader);
        EXPECT_TRUE(TipManager::instance->buttonsVisible) << "the tip could not be closed";
    }

    static PopUpManager& box() { return *PopUpManager::instance; }
    static std::filesystem::path stored(const char* name) {
        return Engine::paths().persistent / "Bundles" / name;
    }

    int argumentCount = 1;
    std::string programName = "test";
    char* arguments = programName.data();
    std::unique_ptr<QCoreApplication> application =
        QCoreApplication::instance() ? nullptr
                                     : std::make_unique<QCoreApplication>(argumentCount, &arguments);
    std::shared_ptr<UnpluggableWeb> web = std::make_shared<UnpluggableWeb>();
    std::shared_ptr<MoodyGameService> gameService = std::make_shared<MoodyGameService>();
    std::string outdated;
    std::string victim = "calls";
    std::atomic<Fault> fault = Fault::None;
    std::atomic<bool> isStalling = false;
    std::atomic<int> requests = 0;
    MapService::RequestHandler service{{.storage = home.path() / "served",
                                        .archives = buildFolder() / "data/Bundles",
                                        .pictureSize = 64,
                                        .practiceBlocks = MapService::PracticeTown::kTiny}};
    LoopbackServer server{[this](const auto& request, auto& reply) { serve(request, reply); }};
};

TEST_F(ContentLoad, OutdatedArchivesAreReplacedQuietlyAndTheNextStartAsksForNothing) {
    Files::write(stored("calls"), outdated);
    Files::write(stored("DLC/trennhal"), "damaged");
    openMenu();
    finishLoad();
    expectEverythingLoaded();

    relaunch();
    requests = 0;
    web->isPlugged = false;
    openMenu();
    finishLoad();
    expectEverythingLoaded();
    EXPECT_EQ(requests, 0);
}

TEST_F(ContentLoad, NothingIsFetchedWhileTheSignInHasFailedAndARetryStartsAgain) {
    gameService->accepts = false;
    openMenu();
    finishLoad();
    EXPECT_EQ(box().popUpText, WendraxManager::Get("mobile.gameservice.authenticationerror2"));
    EXPECT_FALSE(std::filesystem::exists(stored("")));
    EXPECT_EQ(requests, 0);

    gameService->accepts = true;
    box().press(Button::TryAgain);
    finishLoad();
    expectEverythingLoaded();
}

TEST_F(ContentLoad, ASignInThatFailsMidDownloadEndsItAndKeepsItsOwnPopup) {
    fault = Fault::Stalled;
    openMenu();
    runWhile([&] { return !isStalling; });
    gameService->accepts = false;
    AchievementManager::instance->signInToGameService();
    finishLoad();
    EXPECT_EQ(box().popUpText, WendraxManager::Get("mobile.gameservice.authenticationerror2"));
    EXPECT_THAT(Files::list(stored("")), testing::IsEmpty());
}

TEST_F(ContentLoad, ALostNetworkIsWaitedForThirtySeconds) {
    expectError("There is no network");
    fault = Fault::Stalled;
    openMenu();
    runWhile([&] { return !isStalling; });
    web->isPlugged = false;
    runFor(29);
    EXPECT_EQ(TipManager::instance->loaderText, WendraxManager::Get("popup.loader.internet_error"));
    EXPECT_FALSE(box().alertPanel);
    runFor(2);
    EXPECT_EQ(box().popUpText, WendraxManager::Get("popup.message.no_connection"));

    expectError("Asset Bundle loading error!!!");
    box().press(Button::TryAgain);
    EXPECT_EQ(box().popUpText, WendraxManager::Get("popup.message.loading_error"));
    box().press(Button::Exit);
    EXPECT_TRUE(Engine::runtime().isQuitRequested());
}

struct Case {
    const char* name;
    Fault fault;
    /// Below the archives' folder.
    const char* file;
    const char* messageKey = "popup.message.downloading_error";
};

class ArchiveFaults : public ContentLoad, public testing::WithParamInterface<Case> {};

TEST_P(ArchiveFaults, ThePlayerIsToldAndCanTryAgainAndLosesNothing) {
    const Case& test = GetParam();
    const bool isPack = std::string_view(test.file).starts_with("DLC");
    victim = stored(test.file).filename();
    fault = test.fault;
    expectError(isPack ? "downloading DLC content" : "downloading game content");
    Files::write(stored(test.file), "stored");
    if (fault == Fault::Refused) {
        Engine::prefs().setString("contentAddr", LoopbackServer([](const auto&, auto&) {}).origin);
    }
    openMenu();
    finishLoad();

    EXPECT_THAT(box().popUpText, testing::StartsWith(WendraxManager::Get(test.messageKey)));
    EXPECT_EQ(Files::read(stored(test.file)), "stored");
    EXPECT_FALSE(Files::exists(stored(test.file) += ".part"));
    EXPECT_EQ(AssetDLCManager::instance->trennhalDLC.isLoaded(), isPack) << "only the voices stop the load";

    Engine::prefs().deleteKey("contentAddr");
    box().press(isPack ? Button::A : Button::TryAgain);
    finishLoad();
    expectEverythingLoaded();
}

constexpr const char* kUnusable = "popup.message.loading_error";
constexpr auto kCases = std::to_array<Case>({
    {"Refused", Fault::Refused, "calls"},
    {"Stalled", Fault::Stalled, "calls"},
    {"NotFound", Fault::NotFound, "calls"},
    {"ServerError", Fault::ServerError, "calls"},
    {"CutShort", Fault::CutShort, "calls"},
    {"Empty", Fault::Empty, "calls", kUnusable},
    {"Garbage", Fault::Garbage, "calls", kUnusable},
    {"WrongCrc", Fault::WrongCrc, "calls", kUnusable},
    {"PackStalled", Fault::Stalled, "DLC/ostmere"},
    {"PackNotFound", Fault::NotFound, "DLC/ostmere"},
    {"PackWrongCrc", Fault::WrongCrc, "DLC/ostmere", kUnusable},
});

INSTANTIATE_TEST_SUITE_P(Each, ArchiveFaults, testing::ValuesIn(kCases),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace Tovrane::Testing

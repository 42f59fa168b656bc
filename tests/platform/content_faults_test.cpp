/*
 * Runs the game's content load against the real map service and checks what the player is told,
 * what stays on disk and whether a retry succeeds when the network, the server or the sign-in
 * fails. A test prepares its fault and stored files, calls openMenu to create the managers and
 * loaders, and then runs frames until the load is over or a chosen moment is reached. The web and
 * sign-in ports are shared between fixture and engine, so a test can change their behaviour in the
 * middle of a load. The fault ends as soon as a pop-up is seen, so pressing its retry button meets
 * a healthy server.
 */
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
#include "platform/faulty_server.hpp"
#include "platform/qt_web.hpp"
#include "support/zip_file.hpp"

namespace Tovrane::Testing {
namespace {

using Button = PopUpManager::Button;

// Only the answer about reachability changes: send still goes to the network when isPlugged is
// false. A test that wants no traffic therefore has to count the server's requests as well.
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

// The answer is given before signIn returns, so a test sees the effect of a changed accepts as
// soon as it asks for a sign-in.
class MoodyGameService : public Engine::LocalGameService {
public:
    void signIn(std::function<void(bool)> answer) override { answer(accepts); }

    bool accepts = true;
};

/// The content load over real HTTP from the real service, with a fault put in between.
class ContentLoad : public FaultyServerTest {
protected:
    ContentLoad() {
        // The ports must be in the options before relaunch, which starts the engine with them.
        options.ports.web = web;
        options.ports.gameService = gameService;
        relaunch();
        // A well-formed zip with the wrong content. The same bytes serve as an outdated file on
        // disk and as the answer of Fault::WrongBody.
        writeZip(home.path() / "outdated", {{"old.xml", "<old/>"}});
        wrongBody = Files::read(home.path() / "outdated");
        victim = "/calls";
    }

    void openMenu() {
        // The address is stored before any manager is created, so none of them can start with a
        // different one.
        Engine::prefs().setString("serviceAddr", server.origin + "/MapServer1.1mob");
        createServices();
        Engine::scene().create<AchievementManager>();
        Engine::scene().create<MapDownloader>();
        createContentLoaders();
    }

    /// Once the player has been told, the server heals, so that trying again succeeds.
    void runWhile(const std::function<bool()>& condition) {
        FaultyServerTest::runWhile([&] {
            if (box().alertPanel) fault = Fault::None;
            return condition();
        });
    }

    void finishLoad() {
        runWhile([] { return ExternalAssetsManager::instance->IsOnLoad(); });
        // A request that the game has given up on can still hold the server in its stalling loop,
        // and clearing the flag lets it out.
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

    std::shared_ptr<UnpluggableWeb> web = std::make_shared<UnpluggableWeb>();
    std::shared_ptr<MoodyGameService> gameService = std::make_shared<MoodyGameService>();
};

TEST_F(ContentLoad, OutdatedArchivesAreReplacedQuietlyAndTheNextStartAsksForNothing) {
    Files::write(stored("calls"), wrongBody);
    Files::write(stored("DLC/trennhal"), "damaged");
    openMenu();
    finishLoad();
    expectEverythingLoaded();

    relaunch();
    // Counted afresh, because the first run did download. What it stored outlives relaunch, and a
    // single request now would mean that the stored files were not accepted.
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
    // Even the archives' folder must be absent: the load stopped before it prepared anything on
    // disk.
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
    // The server sets isStalling once the victim's request has arrived, so a download is certainly
    // under way from here on.
    runWhile([&] { return !isStalling; });
    gameService->accepts = false;
    AchievementManager::instance->signInToGameService();
    finishLoad();
    EXPECT_EQ(box().popUpText, WendraxManager::Get("mobile.gameservice.authenticationerror2"));
    // An empty folder rules out both a finished archive and a partial one.
    EXPECT_THAT(Files::list(stored("")), testing::IsEmpty());
}

TEST_F(ContentLoad, ASignInThatFailsWhileTheStoredArchiveLoadsKeepsIt) {
    openMenu();
    finishLoad();
    expectEverythingLoaded();
    const std::string calls = Files::read(stored("calls"));

    relaunch();
    openMenu();
    // Runs until the loader shows the loading text, so that the sign-in fails in that stage and
    // not during an earlier one.
    runWhile([] {
        return TipManager::instance->loaderText != WendraxManager::Get("popup.loader.loading_content");
    });
    gameService->accepts = false;
    AchievementManager::instance->signInToGameService();
    finishLoad();
    // If the sign-in failed only after the load had ended, the checks below could pass without
    // testing anything, so this one stops the test.
    ASSERT_TRUE(wasLogged("[Asset Bundle] error: the sign-in has failed"));
    EXPECT_EQ(box().popUpText, WendraxManager::Get("mobile.gameservice.authenticationerror2"));
    // Compared whole, not printed: it is an archive.
    EXPECT_TRUE(Files::read(stored("calls")) == calls) << "the stored archive was replaced";
    EXPECT_FALSE(Files::exists(stored("calls") += ".part"));
}

TEST_F(ContentLoad, ALostNetworkIsWaitedForThirtySeconds) {
    fault = Fault::Stalled;
    openMenu();
    runWhile([&] { return !isStalling; });
    web->isPlugged = false;
    // After 29 seconds the wait must still be going on; the 2 seconds below bring it to 31, just
    // past the limit of thirty.
    runFor(29);
    EXPECT_EQ(TipManager::instance->loaderText, WendraxManager::Get("popup.loader.internet_error"));
    EXPECT_FALSE(box().alertPanel);
    runFor(2);
    EXPECT_EQ(box().popUpText, WendraxManager::Get("popup.message.no_connection"));

    box().press(Button::TryAgain);
    EXPECT_EQ(box().popUpText, WendraxManager::Get("popup.message.loading_error"));
    EXPECT_TRUE(wasLogged("Asset Bundle loading error!!!"));
    box().press(Button::Exit);
    EXPECT_TRUE(Engine::runtime().isQuitRequested());
}

struct Case {
    const char* name;
    Fault fault;
    /// Below the archives' folder.
    const char* file;
    // Rows keep this default when the transfer itself fails. Those whose answer arrives complete
    // but is no usable archive name kUnusable instead.
    const char* messageKey = "popup.message.downloading_error";
};

class ArchiveFaults : public ContentLoad, public testing::WithParamInterface<Case> {};

TEST_P(ArchiveFaults, ThePlayerIsToldAndCanTryAgainAndLosesNothing) {
    const Case& test = GetParam();
    const bool isPack = std::string_view(test.file).starts_with("DLC");
    victim = "/" + stored(test.file).filename().string();
    fault = test.fault;
    // This text is no archive, so the load has to ask for a new one. Finding it unchanged later
    // shows that a failed download leaves the stored file alone.
    Files::write(stored(test.file), "stored");
    if (fault == Fault::Refused) {
        // The temporary server is destroyed at the end of this statement, which leaves an address
        // where nothing listens.
        Engine::prefs().setString("contentAddr", LoopbackServer([](const auto&, auto&) {}).origin);
    }
    openMenu();
    finishLoad();

    EXPECT_THAT(box().popUpText, testing::StartsWith(WendraxManager::Get(test.messageKey)));
    EXPECT_TRUE(wasLogged(isPack ? "downloading DLC content: " : "downloading game content: "));
    EXPECT_EQ(Files::read(stored(test.file)), "stored");
    // The operator appends to the file name without a separator, so DLC/ostmere becomes
    // DLC/ostmere.part.
    EXPECT_FALSE(Files::exists(stored(test.file) += ".part"));
    // A fault in calls ends the load before trennhal is loaded, while a fault in the ostmere pack
    // does not keep trennhal from loading.
    EXPECT_EQ(AssetDLCManager::instance->trennhalDLC.isLoaded(), isPack) << "only the voices stop the load";

    // Ending the fault does not help the refused case, whose stored address still leads to the
    // closed port. The key has to go before the retry is pressed.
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
    {"WrongCrc", Fault::WrongBody, "calls", kUnusable},
    {"PackStalled", Fault::Stalled, "DLC/ostmere"},
    {"PackNotFound", Fault::NotFound, "DLC/ostmere"},
    {"PackWrongCrc", Fault::WrongBody, "DLC/ostmere", kUnusable},
});

// The row's name becomes part of the test's name, so GoogleTest needs it to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Each, ArchiveFaults, testing::ValuesIn(kCases),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace Tovrane::Testing

/*
 * Takes the start, publisher and exit screens through their scenes with a web server that lives in
 * memory. A test fills the server's files, loads a scene by name and works its controls, then
 * looks at the scene reached, the links opened or the settings stored. What one visit to the
 * publisher screen fetches is kept on disk and read by a later one, so several tests depend on the
 * order of their visits.
 */
#include "shell/launcher/launcher.hpp"

#include "engine/opener.hpp"
#include "screen_support/test_window.hpp"
#include "shell/menu/button_actions.hpp"
#include "shell/start/start_cleaner.hpp"
#include "shell/start/video_player.hpp"

namespace Tovrane::Testing {
namespace {

/// Answers at once with what it holds, and with an error for the rest.
class PublisherServer : public Engine::WebPort {
public:
    // The address must match a key exactly, and the method is ignored. The request is done as soon
    // as it is returned, so no test waits for a network.
    std::unique_ptr<Engine::WebRequest> send(Method /*method*/, const std::string& url) override {
        struct Answer : Engine::WebRequest {
            bool isDone() override { return true; }
        };
        // Fills the body for a known address and the error for any other. The map is indexed only
        // when it holds the address, so a failed lookup adds no empty file.
        auto answer = std::make_unique<Answer>();
        (files.contains(url) ? answer->body : answer->error) = files.contains(url) ? files[url] : "404";
        return answer;
    }

    std::map<std::string, std::string> files;
};

class StartScreens : public GameTest {
protected:
    // The ports are read on relaunch, so the server is set first. The window is optional because a
    // plain member would be built before this body, and so before the relaunch.
    StartScreens() {
        options.ports.web = server;
        relaunch();
        window.emplace();
        Engine::scene().define("Start", buildStartScene);
        Engine::scene().define(Launcher::kScene, buildLauncherScene);
        Engine::scene().define("Menu", createServices);
    }

    void open(const std::string& scene) {
        Engine::scene().load(scene);
        window->step(3);
    }

    /// Passes the screen, which fetches for the next start.
    void fetch(const std::string& settings) {
        Engine::prefs().setString("launcherAddr", "http://publisher");
        Engine::prefs().setString("storeGraphicAddr", "http://pictures");
        // The name is the launcher address plus a fixed path. A second call replaces the settings,
        // while pictures put on the server stay there.
        server->files["http://publisher/launcher/DospelinMobDemo.json"] = settings;
        open(Launcher::kScene);
        // Skipping leaves the screen, and settling gives the fetch time to end before the caller
        // looks at the stored files.
        Launcher::instance->skipLauncher();
        window->settle();
    }

    // Shared between the options and the test, which can thus add files after the relaunch.
    std::shared_ptr<PublisherServer> server = std::make_shared<PublisherServer>();
    std::optional<TestWindow> window;
};

TEST_F(StartScreens, AnObjectIsHiddenRemovedOrMovedHomeAsSoonAsItIsMade) {
    struct Cleaned : Engine::SceneObject {
        // The cleaner is built before the position is set, so the expected {0, 0} holds only if it
        // moves the object after this constructor has finished.
        explicit Cleaned(StartCleaner::Flags flags) : cleaner(*this, flags) { setPosition({3, 4}); }
        StartCleaner cleaner;
    };
    struct Case {
        StartCleaner::Flags flags;
        bool shown;
        bool kept;
        Engine::Vec2 position;
    };
    for (const auto& [flags, shown, kept, position] :
         {Case{{}, true, true, {3, 4}},
          {{.hideOnStart = true, .nullLocation = true}, false, true, {0, 0}},
          {{.nullLocation = true}, true, true, {0, 0}},
          {{.deleteOnStart = true}, true, false, {3, 4}}}) {
        // The reference turns null once the object is gone. Hiding and moving are checked before a
        // frame has run, removal after one, so a deleted object still counts as shown here.
        const Engine::Ref<Cleaned> object = &Engine::scene().create<Cleaned>(flags);
        EXPECT_EQ(object->isActiveSelf(), shown);
        EXPECT_EQ(object->position().x, position.x);
        EXPECT_EQ(object->position().y, position.y);
        step();
        EXPECT_EQ(object.get() != nullptr, kept);
        if (object) object->destroy();
    }
}

TEST_F(StartScreens, WithoutVideoThePublisherScreenComesAtOnceAndLeadsToTheMenu) {
    open("Start");
    EXPECT_TRUE(window->showsText("Games by Tovrane"));
    // The skip button is still missing after 1.3 seconds and must be there after 1.6, besides the
    // three frames that open() runs.
    window->runFor(1.3f);
    EXPECT_FALSE(window->isShown("launcher.skip"));
    window->runFor(0.3f);
    window->savePictures("publisher");
    EXPECT_FALSE(window->isShown("launcher.website"));

    window->click("launcher.neverShowAgain");
    window->click("launcher.skip");
    EXPECT_EQ(Engine::scene().name(), "Menu");

    open("Start");
    EXPECT_EQ(Engine::scene().name(), "Menu") << "the screen is passed over from now on";
}

TEST_F(StartScreens, TheExitScreenAlwaysShowsAndEndsTheApp) {
    // This choice makes the start pass over the screen, but must not do so when the player quits.
    Engine::prefs().setInt(Launcher::NEVER_SHOW_AGAIN_KEY, 1);
    open("Menu");
    ButtonActions::QuitGame();
    window->settle();
    window->savePictures("exit");
    EXPECT_FALSE(window->isShown("launcher.neverShowAgain"));
    EXPECT_EQ(window->text("launcher.skip"), "EXIT");
    // Asking to quit only brings up the screen; the app ends when its button is clicked.
    EXPECT_FALSE(Engine::runtime().isQuitRequested());

    window->click("launcher.skip");
    EXPECT_TRUE(Engine::runtime().isQuitRequested());
}

TEST_F(StartScreens, OnlyACompleteAndValidFetchReplacesTheStoredSet) {
    server->files["http://pictures/store/apps/a/header.jpg"] = "picture";
    // The picture for the id "../a" does exist on the server, so that fetch must fail because of
    // the id and not for want of a file.
    server->files["http://pictures/store/apps/../a/header.jpg"] = "escaped";
    fetch(R"({"publisherName": "First", "storeAppsIds": [{"id": "a"}]})");

    // In turn: one picture of two is missing, an id climbs out of its folder, the name is a
    // number, and the text is not JSON. Each time the set from the first fetch must stay.
    for (const char* settings :
         {R"({"publisherName": "Second", "storeAppsIds": [{"id": "a"}, {"id": "lost"}]})",
          R"({"publisherName": "Second", "storeAppsIds": [{"id": "../a"}]})", R"({"publisherName": 2})",
          "<html>"}) {
        fetch(settings);
        EXPECT_EQ(LauncherSettings::load().publisherName, "First") << settings;
    }
    EXPECT_EQ(Files::read(LauncherSettings::directory() / "a.jpg"), "picture");
    // The settings and a.jpg, with nothing left behind by the failed fetches.
    EXPECT_EQ(Files::list(LauncherSettings::directory()).size(), 2u);

    // A stored file that cannot be parsed gives the built-in settings instead of an error.
    Files::write(LauncherSettings::directory() / LauncherSettings::SETTINGS_FILE_FULLNAME, "{");
    EXPECT_EQ(LauncherSettings::load().publisherName, "Tovrane");
}

TEST_F(StartScreens, BannersOpenTheirLinkOrStorePageButOnlyOnTheWeb) {
    std::vector<std::string> opened;
    Engine::Opener::adapter = [&](const std::string& url) { opened.push_back(url); };
    Engine::prefs().setString("storeAddr", "https://store");
    // The three banners cover an entry without a link, which falls back to the store address plus
    // "/app/a", one with a web link, and one whose link is not a web address.
    Files::write(LauncherSettings::directory() / LauncherSettings::SETTINGS_FILE_FULLNAME,
                 R"({"publisherName": "P", "publisherWebsite": "http://home", "storeAppsIds": [{"id": "a"},
                     {"id": "b", "link": "https://b"}, {"id": "c", "link": "file:///bin/sh"}]})");
    open(Launcher::kScene);
    for (const char* control : {"website", "banner0", "banner1"})
        window->click(QString("launcher.") + control);
    // Called directly, without a click, and adds nothing to the list because of its file link.
    Launcher::instance->openBanner(2);
    EXPECT_THAT(opened, testing::ElementsAre("http://home", "https://store/app/a", "https://b"));
}

}  // namespace
}  // namespace Tovrane::Testing

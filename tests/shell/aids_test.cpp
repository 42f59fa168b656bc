/*
 * Checks the small helpers around the game: store and mail links, the screenshot key, tilt
 * smoothing, click counting and the volume curve. Links go to a recording adapter, so a test reads
 * what would have been opened as a list, in order. Popups and keys are worked through the
 * fixture's window, while filters, click counters and audio sources are made on the spot and fed
 * numbers by hand.
 */
#include "core/services/mobile_store.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences_edit.hpp"
#include "engine/opener.hpp"
#include "screen_support/test_window.hpp"
#include "shell/aids/accelerometer_helper.hpp"
#include "shell/aids/multiple_click_input.hpp"
#include "shell/links/rate_us_component.hpp"
#include "shell/links/send_mail.hpp"
#include "shell/menu/audio_manager.hpp"

namespace Tovrane::Testing {
namespace {

using testing::ElementsAre;

class ShellAids : public GameTest {
protected:
    // Members are built before this body runs, so the window already stands when the services are
    // created.
    ShellAids() {
        createServices();
        Engine::Opener::adapter = [this](const std::string& url) { opened.push_back(url); };
    }

    std::vector<std::string> opened;
    TestWindow window;
};

TEST_F(ShellAids, ARatingIsAskedForOnlyWithAStoreAndUntilItIsGiven) {
    RateUsComponent::displayPopUp();
    EXPECT_FALSE(PopUpManager::instance->alertPanel);

    Engine::prefs().setString("storePackageId", "org.example.game");
    RateUsComponent::displayPopUp();
    window.savePictures("rating");
    // Button b leaves the setting on, so the next displayPopUp() asks again; button a opens the
    // store and stores the setting as off.
    window.click("popUp.b");
    EXPECT_TRUE(PreferencesEdit::instance->isRateUsEnabled);

    RateUsComponent::displayPopUp();
    window.settle();
    window.click("popUp.a");
    EXPECT_THAT(opened, ElementsAre("market://details?id=org.example.game"));
    // The fallback is true, so false can come only from a stored value.
    EXPECT_FALSE(Engine::prefs().getSwitch("isRateUsEnabled", true));

    // The store page without the popup, and the free edition's only once it has one.
    RateUsComponent::rateOnMarket();
    // Without a demoPackageId this call opens nothing, hence three links at the end and not four.
    MobileStore::goToDemoStore();
    Engine::prefs().setString("demoPackageId", "org.example.game.free");
    MobileStore::goToDemoStore();
    EXPECT_THAT(opened,
                ElementsAre("market://details?id=org.example.game", "market://details?id=org.example.game",
                            "market://details?id=org.example.game.free"));
}

TEST_F(ShellAids, AProblemReportIsEscapedAndCarriesTheNewestLogs) {
    // This only asks; the link opens on Confirm. An unescaped & in the text would start a new
    // field of the mailto link.
    SendMail::EmailUs("Write to us?", "help@example.org", "1 + 1", "a&b\n");
    EXPECT_THAT(opened, testing::IsEmpty());
    PopUpManager::instance->press(PopUpManager::Button::Confirm);
    EXPECT_THAT(opened, ElementsAre("mailto:help@example.org?subject=1%20%2B%201&body=a%26b%0A"));

    LoggerNotifications logs;
    // Writes 51 entries, 0 to 50. The body must begin with 1, so the oldest is dropped and 50
    // remain.
    for (int line = 0; line <= 50; ++line) logs.AddLog("Log", std::to_string(line), "here");
    const std::string body = MailTemplates::errorLogMessage(logs.GetLastLogs());
    EXPECT_THAT(body, testing::HasSubstr("LOGGER RESULT:\n\n[Log]\n1\nhere\n[Log]\n2\n"));
    EXPECT_THAT(body, testing::HasSubstr("50\nhere\n=======\n\nGame version: "));
}

TEST_F(ShellAids, TheHomeKeyStoresAScreenshot) {
    window.pressKey(Qt::Key_Home);
    const auto files = Files::list(Engine::paths().persistent / "Screenshots");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_THAT(files[0].filename().string(), testing::MatchesRegex("Dospelin_[-0-9]{10}_[-0-9]{8}\\.png"));
    // An unreadable file would give a null QImage of size 0 by 0, so this also proves that the
    // picture decodes.
    EXPECT_EQ(QImage(QString::fromStdString(files[0])).size(), kLandscape);
}

TEST_F(ShellAids, TiltIsSmoothedAndBounded) {
    // From 350 to 10 the short way is 20 degrees through zero, and one sample moves the result by
    // 20 / 25 = 0.8.
    EXPECT_NEAR(FilterHelper(350).angle(10), 350.8f, 0.001f);

    // Starting again forgets the old samples; a shorter window follows a change sooner.
    FilterHelper filter(90);
    filter.init(350);
    EXPECT_NEAR(filter.angle(10), 350.8f, 0.001f);
    filter.init(0, 4);
    EXPECT_EQ(filter.numberOfSamples(), 4);
    // The window of four goes from 0, 0, 0, 0 to 0, 0, 0, 8 with mean 2, then to 0, 0, 8, 8 with
    // mean 4.
    EXPECT_NEAR(filter.angle(8), 2, 0.001f);
    EXPECT_NEAR(filter.angle(8), 4, 0.001f);
    filter.init(20);
    EXPECT_NEAR(filter.angle(20), 20, 0.001f);

    AccelerometerHelper tilt;
    tilt.addSample(0.2f, 0);
    EXPECT_NEAR(tilt.property("x").toFloat(), -0.3f, 0.001f);
    for (int frame = 0; frame < 20; ++frame) tilt.addSample(-1, 1);
    EXPECT_EQ(tilt.property("x").toFloat(), 1);
    EXPECT_NEAR(tilt.property("y").toFloat(), -0.8f, 0.001f);
}

TEST_F(ShellAids, QuickClicksRaiseTheActionOnlyWhenEachFollowsSoonEnough) {
    struct Case {
        std::vector<float> pauses;  ///< real seconds before each click
        int raised;
    };
    // Three clicks raise the action and the count starts over, so six raise it twice and five
    // once. A pause of 0.8 is over the limit of 0.5, and the click after it counts as the first of
    // a new row: one more click is too few, two more are enough.
    for (const auto& [pauses, expected] : {Case{{1, 0.4f, 0.4f}, 1},
                                           {{1, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, 2},
                                           {{1, 0.4f, 0.4f, 0.4f, 0.4f}, 1},
                                           {{1, 0.4f, 0.8f, 0.4f}, 0},
                                           {{1, 0.4f, 0.8f, 0.4f, 0.4f}, 1}}) {
        int raised = 0;
        MultipleClickInput clicks;
        clicks.numOfClicks = 3;
        clicks.maxClickDeltaTime = 0.5f;
        clicks.action = [&] { ++raised; };
        for (const float pause : pauses) {
            // Rounds because a float product may land just under a whole number, and truncating
            // would lose a frame.
            step(static_cast<int>(std::lround(pause * 10)), 0.1f);
            clicks.click();
        }
        EXPECT_EQ(raised, expected) << testing::PrintToString(pauses);
    }
}

TEST_F(ShellAids, AVolumeGrowsSlowlyToATenthAtNineTenthsAndThenSteeplyToTheFull) {
    Engine::AudioSource music(Engine::AudioGroup::Music);
    Engine::AudioSource effects;
    // Up to level 0.9 the volume is level / 9, so 0.45 gives 0.05. Above that it rises nine times
    // as fast as the level: 0.95 gives 0.1 + 0.05 * 9 = 0.55.
    for (const auto& [level, volume] :
         {std::pair{0.f, 0.f}, {0.45f, 0.05f}, {0.9f, 0.1f}, {0.95f, 0.55f}, {1.f, 1.f}}) {
        AudioManager::setVolume(level, {music, effects});
        EXPECT_NEAR(music.volume(), volume, 1e-5) << level;
        EXPECT_EQ(effects.volume(), music.volume());
    }
}

}  // namespace
}  // namespace Tovrane::Testing

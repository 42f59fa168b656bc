/*
 * Types commands into the developer console and checks both the reply and what changed in the
 * game, the preferences and the stored files. One fixture puts the console in a menu scene, the
 * other into an open city game, because some commands answer differently in each. Most tests go
 * through replyTo(), which submits a command without any window; those about keys, the log and the
 * debug objects make a TestWindow of their own. The commands of one test share one console and one
 * game, so their order matters.
 */
#include "campaign/player_profile_manager.hpp"
#include "citymap/client/map_downloader.hpp"
#include "citymap/map_files.hpp"
#include "core/services/preferences_edit.hpp"
#include "incidents/events/scenario_event.hpp"
#include "screen_support/test_window.hpp"
#include "shell/console/console_manager.hpp"
#include "support/duty_test.hpp"

namespace Tovrane::Testing {
namespace {

using Replies = std::initializer_list<std::pair<const char*, const char*>>;

// To be called only after addConsole(), as it follows the instance pointer unchecked.
ConsoleManager& console() {
    return *ConsoleManager::instance;
}

void addConsole() {
    Engine::scene().create<MapDownloader>();
    Engine::scene().create<ConsoleManager>();
}

/// Without the echo of the command.
std::string replyTo(const std::string& command) {
    // The message gathers the echo and the reply, so it is emptied first. For "look" the echo and
    // its line break take 5 characters, and the reply starts at index 5. The min() covers a
    // message shorter than that, where substr() would otherwise throw.
    console().message.clear();
    console().inputField = command;
    console().Submit();
    return console().message.substr(std::min(command.size() + 1, console().message.size()));
}

// Runs the commands in the order given; a later one sees what the earlier ones changed.
void expectReplies(Replies replies) {
    for (const auto& [command, reply] : replies) EXPECT_EQ(replyTo(command), reply) << command;
}

class MenuConsole : public GameTest {
protected:
    // The console is made while the scene is being built, and step() lets that happen before a
    // test uses it.
    MenuConsole() {
        Engine::scene().define("Menu", [] {
            createServices();
            addConsole();
        });
        Engine::scene().load("Menu");
        step();
    }
};

class GameConsole : public DutyTest {
protected:
    // The scene itself builds nothing; it is loaded first, and the game and the console are then
    // added to it.
    GameConsole() {
        Engine::scene().define("Game", [] {});
        Engine::scene().load("Game");
        step();
        openGameScene();
        addConsole();
    }
};

TEST_F(MenuConsole, RepliesToWhatItCanAndCannotDo) {
    // Set before the device commands below. With a screen of 1280 by 720 the diagonal is about
    // 1468.6 pixels, and at 160 dpi that makes 9.17878 inches.
    console().device = {.model = "Bench", .dpi = 160};
    // Case does not matter in a command or in a language name, whose reply gives the proper
    // spelling. The two convention lines belong in this order: the first reads the mode while it
    // is off, the second turns it on.
    expectReplies({
        {"givemethemoney", "Unknow command"},
        {"look", "Unknow command"},
        {"reputation", "This command needs a running game!"},
        {"CheckConventionMode", "Convention Mode is now OFF"},
        {"conventionmode", "Convention Mode is now ON"},
        {"instantcalls", "Instant Call is True"},
        {"saveprefs", "Saving prefs...\n\npreferences saved!"},
        {"setdutytime 90.5", "dutyTimeDef is now 90.5"},
        {"setdutytime soon", "setdutytime needs a number of seconds!"},
        {"changelangto EN-us", "Language: en-US"},
        {"changelangto ../languages/en-us", "../languages/en-us language is not exists!"},
        {"changelangto", "changelangto needs an argument!"},
        {"deviceinches", "Device inches 9.17878"},
        {"istablet", "Is tablet True"},
        {"devicescreenheight", "Device screen height 720"},
    });
    // saveprefs ran before setdutytime, so the stored value is still 240 and the new one lives
    // only in the running preferences. The refused "soon" has left 90.5 in place.
    EXPECT_EQ(Engine::prefs().getFloat("dutyTimeDef"), 240);
    EXPECT_EQ(PreferencesEdit::instance->dutyTimeDef, 90.5f);
}

TEST_F(MenuConsole, ClearAllKeepsOnlyAchievementsAndTheNotificationSwitches) {
    const std::vector files{
        SavePaths::story("a"),           SavePaths::dailyRoutine("a"),      SavePaths::freeGame("a"),
        SavePaths::oneCityLastSave("a"), SavePaths::oneCityCheckpoint("a"), mapFilePath("a")};
    for (const auto& file : files) Files::write(file, "stored");
    Files::write(mapsFolder() / "Mine/notes", "stored");
    PlayerProfileManager::profile().achievementList = {{.id = "achiv_heart"}};
    // Set only on the running preferences, whereas the tutorial switch goes straight to the store.
    PreferencesEdit::instance->isPromoNotification = false;
    Engine::prefs().setSwitch("showTutorial", false);
    replyTo("unlockallmaps");
    // Proves that there is an unlocked level for clearall to lock again.
    EXPECT_FALSE(PlayerProfileManager::profile().campaign.levelList.back()->locked);

    EXPECT_EQ(replyTo("clearall"), "All saves has been deleted!");
    for (const auto& file : files) EXPECT_FALSE(Files::exists(file)) << file;
    // A file in a subfolder of the maps folder outlives the command, unlike the map file above.
    EXPECT_TRUE(Files::exists(mapsFolder() / "Mine/notes"));
    EXPECT_TRUE(Preferences::showTutorial);
    // The fallback is true, so false shows that the switch was kept in the store and not merely
    // forgotten.
    EXPECT_FALSE(Engine::prefs().getSwitch("isPromoNotification", true));
    // Reads the profile back from its file, so the checks below hold for what was saved and not
    // just for the copy in memory.
    PlayerProfileManager::Load(PlayerProfile::file());
    EXPECT_TRUE(PlayerProfileManager::profile().campaign.levelList.back()->locked);
    EXPECT_EQ(PlayerProfileManager::profile().achievementList.size(), 1u);
}

TEST_F(MenuConsole, IsWorkedFromTheKeyboardAndShowsTheLog) {
    TestWindow window;
    EXPECT_FALSE(window.isShown("console.open"));
    window.pressKey(Qt::Key_QuoteLeft);
    window.type("SelfTalk");
    window.pressKey(Qt::Key_Return);
    // Up brings back the last command, in lower case though it was typed as "SelfTalk". Submitting
    // it again switches the preference back, hence True and then False in the replies.
    window.pressKey(Qt::Key_Up);
    EXPECT_EQ(window.text("console.input"), "selftalk");
    window.click("console.submit");
    EXPECT_EQ(window.text("console.replies"),
              "SelfTalk\nPreferences.selfTalk is now True\nselftalk\nPreferences.selfTalk is now False");
    EXPECT_EQ(window.text("console.input"), "");
    window.savePictures("console");

    // Lines of 0 to 299 characters fill the log far beyond one screen, so the warning is seen only
    // if the newest entries are in view.
    for (int line = 0; line < 300; ++line) Log::info(std::string(static_cast<std::size_t>(line), 'x'));
    Log::warning("The coffee has run out");
    window.click("console.log");
    EXPECT_TRUE(window.showsText("The coffee has run out"));
    window.savePictures("console-log");

    window.pressKey(Qt::Key_QuoteLeft);
    EXPECT_FALSE(window.isShown("console"));
    // With the debug objects on, the read-outs appear while the console is closed, and so does the
    // button that opens it, which was hidden at the start.
    Preferences::showDebugger = true;
    window.settle();
    EXPECT_THAT(window.text("console.readOuts"), testing::HasSubstr("Music 1.0"));
    EXPECT_FALSE(window.isShown("console.save")) << "the menu has no city game";
    EXPECT_EQ(window.text("console.orientation"), "LANDSCAPE");
    // Turning the window must change the label and log the event; it is turned back before the
    // next click.
    window.resize({750, 1334});
    EXPECT_EQ(window.text("console.orientation"), "PORTRAIT");
    EXPECT_TRUE(wasLogged("OnScreenOrientationChange"));
    window.resize({1280, 720});
    window.click("console.readOuts.area");
    EXPECT_TRUE(wasLogged("Report click"));
    window.savePictures("debug-objects");
    window.click("console.open");
    EXPECT_TRUE(window.isShown("console.replies"));
}

TEST_F(GameConsole, SteersTheCityGameAndTheDuty) {
    expectReplies({
        {"GIVEMETHEMONEY", "1.000.000$ has been added."},
        {"finishd", "Unknow command"},
        {"resolveall", "Start duty to resolve reports!"},
        {"clearall", "This command needs the menu!"},
        {"startcall", "startcall needs an argument!"},
        {"startcall ../89", "../89 is not a valid id!"},
        {"downloadcity ../x", "../x is not a valid id!"},
        {"downloadcity gridtown", "City with id: gridtown exists!"},
        {"downloadcity 42", "Check network connection!"},
        {"startevent picnic", "Can't find event_picnic"},
    });
    // The exact sum also shows that the game began with no cash.
    EXPECT_EQ(game().cash, 1'000'000);

    startDuty();
    expectReplies({{"resolveall", "No reports!"}, {"addrep loud_party", "starting report loud_party"}});
    // One report from addrep, and two more from look, make the three that are counted as done
    // below.
    EXPECT_EQ(duty().reportList.size(), 1u);
    replyTo("look");
    EXPECT_EQ(duty().reportList.size(), 3u) << "a search is a visible and a hidden marker";
    EXPECT_EQ(replyTo("resolveall"), "All reports are resolved!");
    // Resolving takes effect over the following frames, so the list is checked after a second.
    runFor(1);
    EXPECT_THAT(duty().reportList, testing::IsEmpty());
    EXPECT_EQ(game().statistics.reportsDoneTotal, 3);

    EXPECT_EQ(replyTo("finishd"), "Duty has been finished.");
    // The duty does not end with the reply; it has five seconds to wind down.
    EXPECT_TRUE(runUntil([] { return !duty().dutyMode; }, 5));
}

TEST_F(GameConsole, StartsAPossibleEventOnce) {
    const std::string id = game().getPossibleEvents().at(0);
    for (int time = 0; time < 2; ++time) {
        // The command takes the id without its prefix. std::size counts the closing zero of the
        // literal too, so 7 - 1 = 6 characters are cut.
        EXPECT_EQ(replyTo("startevent " + id.substr(std::size("event_") - 1)), "event started!" + id);
    }
    EXPECT_NE(game().scenarioEvent, nullptr);
    // The second command gets the same reply but adds no second event.
    EXPECT_EQ(game().eventsLog.size(), 1u);
}

TEST_F(GameConsole, TheDebugObjectsSaveTheRunningCityGame) {
    // Outside the career the game is saved under the free game's path, the one looked at here.
    LevelData::isCareer = false;
    const std::filesystem::path save = SavePaths::freeGame(Preferences::cityID);
    // Removed first, so that the file found at the end must come from the click.
    std::filesystem::remove(save);
    TestWindow window;
    EXPECT_FALSE(window.isShown("console.save"));
    Preferences::showDebugger = true;
    window.settle();
    window.savePictures("debug-objects-game");
    window.click("console.save");
    EXPECT_TRUE(Files::exists(save));
}

TEST_F(GameConsole, ResettingALevelSparesTheOtherWaysOfPlay) {
    const std::string city = Preferences::cityID;
    for (const auto& file :
         {SavePaths::story(city), SavePaths::dailyRoutine(city), SavePaths::freeGame(city)}) {
        Files::write(file, "stored");
    }
    LevelData::isCareer = true;
    // In this mode the level belongs to the story save, so that file goes and the other two stay.
    LevelData::careerMode = CareerModes::UNIQUE;
    EXPECT_EQ(replyTo("resetl"), "Resetting level...\n\nLevel has been reset.");
    EXPECT_FALSE(Files::exists(SavePaths::story(city)));
    EXPECT_TRUE(Files::exists(SavePaths::dailyRoutine(city)));
    EXPECT_TRUE(Files::exists(SavePaths::freeGame(city)));
    // No frame has run since the command, so the reload it asked for is still pending.
    EXPECT_TRUE(Engine::scene().isLoading());
}

}  // namespace
}  // namespace Tovrane::Testing

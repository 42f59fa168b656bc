/*
 * Drives the menu scene through a test window by clicking named controls, then checks the outcome
 * in preferences, save files, the current scene and the level data. A fixture stores one city on
 * disk and replaces the web with a fake one, whose answers a test can add, withhold or release
 * while the menu runs. Most tests put files and preferences in place first, load the menu, press
 * their way along and then look at the result. Much of the state is static, such as the current
 * city and the career mode, so a test sets what it depends on before it acts.
 */
#include <QBuffer>
#include <QImage>

#include "campaign/credits_manager.hpp"
#include "campaign/player_profile_manager.hpp"
#include "citymap/client/map_downloader.hpp"
#include "citymap/map_files.hpp"
#include "core/model/level_data.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences_edit.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/text.hpp"
#include "gameui/game_scene_controller.hpp"
#include "screen_support/test_window.hpp"
#include "shell/console/console_manager.hpp"
#include "shell/menu/button_actions.hpp"
#include "shell/menu/gui_menu_manager.hpp"
#include "support/fake_web.hpp"
#include "support/grid_town.hpp"

namespace Tovrane::Testing {
namespace {

const std::string kFirstCity = Preferences::kDefaultCityId;
const std::string kLockedCity = "campaign_miami";
const std::string kServer = "http://main/server";
// Answers both the city search and the city of the day. Its node id, 7, is the id under which
// tests then host the map and look for the tile "stored.7".
const std::string kOslo = R"(<osm><city><node id="7"/><tag k="name" v="Oslo"/></city></osm>)";

constexpr const char* kCredit = "Map data © OpenStreetMap contributors";

std::string picture() {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    image.setText("Copyright", kCredit);
    QBuffer png;
    image.save(&png, "PNG");
    return png.data().toStdString();
}

class Menu : public GameTest {
protected:
    Menu() {
        // The web member is initialised before this body runs, so the fake is ready to go into the
        // options. It goes in ahead of relaunch(), and the preferences are written after it.
        options.ports.web = web;
        relaunch();
        Engine::prefs().setString("serviceAddr", kServer);
        Engine::prefs().setString("serviceAddr2", kServer);
        Engine::prefs().setString("storageCDNAddr", "http://cdn/");
        Preferences::showTotd = false;
        CityLocator::isFirstRunNotificationsEnabled = false;
        window.emplace();
        Engine::scene().define("Menu", buildMenuScene);
        Engine::scene().define("Game", buildGameScene);
        // Every test therefore begins with one playable city. Tests that need a second city call
        // store() or host() themselves.
        store(kFirstCity);
    }

    static void store(const std::string& id, const std::string& version = "1.1mob") {
        // With the default version the replacement puts back the same text. store("7", "1.0")
        // turns each "1.1mob" in the generated map into "1.0", which makes the menu treat the map
        // as outdated.
        Files::write(mapFilePath(id), Text::replaceAll(GridTown::xml(id), "1.1mob", version));
        for (const auto suffix : MapDownloader::kPictureSuffixes) {
            Files::write(mapsFolder() / (id + std::string(suffix)), picture());
        }
    }

    void host(const std::string& id) {
        const std::string base = fmt::format("http://cdn/1.1mob/{0}/{0}", id);
        web->files[base + ".xml"] = GridTown::xml(id);
        for (const auto suffix : MapDownloader::kPictureSuffixes) {
            web->files[base + std::string(suffix)] = picture();
        }
    }

    void open() {
        Engine::scene().load("Menu");
        window->step(3);
    }

    // Steps the window after every click, because a later name in the list often belongs to a page
    // or box that only the earlier click brings up.
    void press(std::initializer_list<std::string> controls) {
        for (const std::string& name : controls) {
            window->click(QString::fromStdString(name));
            window->step(12);
        }
    }

    void search(const QString& text) {
        press({"cityField"});
        // The text is set as a property instead of being typed. The click before it is still
        // needed, since Return goes to whichever item has the focus.
        window->item("cityField").setProperty("text", text);
        window->pressKey(Qt::Key_Return);
        window->step(15);
    }

    /// Runs a console command and returns what the console shows of it.
    std::string command(const std::string& line) {
        // The menu may not have made these two objects yet, so they are created on first use.
        // Later calls in the same scene find the existing instances.
        if (!MapDownloader::instance) Engine::scene().create<MapDownloader>();
        if (!ConsoleManager::instance) Engine::scene().create<ConsoleManager>();
        ConsoleManager& console = *ConsoleManager::instance;
        console.inputField = line;
        console.Submit();
        // Taking the message out leaves it empty, so the next call cannot return text left over
        // from this command.
        return std::exchange(console.message, {});
    }

    bool gameOpens() {
        // The scene's name alone is not enough, since tests go on to read the level. Both
        // conditions must hold before the wait ends.
        return window->runUntil([] { return Engine::scene().name() == "Game" && LevelData::current(); });
    }

    static bool says(std::string_view key) {
        const PopUpManager& popUp = *PopUpManager::instance;
        // Compares with the translation of the key, so the check holds in whichever language is
        // current. Requiring the open panel keeps the text of a closed box from counting.
        return popUp.alertPanel && popUp.popUpText == WendraxManager::Get(key);
    }

    // Shared with the options handed to the program, so an answer that a test adds or holds later
    // takes effect in the running menu.
    std::shared_ptr<FakeWeb> web = std::make_shared<FakeWeb>();
    // Optional because a plain member would be built before the constructor body, and so before
    // relaunch() and the preferences.
    std::optional<TestWindow> window;
};

TEST_F(Menu, TheStoryAndTheDailyRoutineStartFromTheirTile) {
    // The number serves three times: as the tile to press, as the CareerModes value and as the
    // stored careerShort. For 1 the test presses "menu.way.1" and expects careerShort to be 1. The
    // second pass opens the menu again from the running game.
    for (const int way : {0, 1}) {
        open();
        press({"menu.campaign", fmt::format("menu.way.{}", way), "city." + kFirstCity + "/start",
               "menu.difficulty.3"});
        ASSERT_TRUE(gameOpens());
        EXPECT_TRUE(LevelData::isCareer);
        EXPECT_EQ(LevelData::careerMode, static_cast<CareerModes>(way));
        EXPECT_EQ(Engine::prefs().getInt("careerShort"), way);
        EXPECT_EQ(Preferences::currentScenario->cityId, kFirstCity);
        EXPECT_EQ(Preferences::difficulty, 3);
    }
}

TEST_F(Menu, ASingleCityRunIsDownloadedHasNoLockAndOpensWithItsTitleCard) {
    host(kLockedCity);
    open();
    press({"menu.campaign", "menu.way.2"});
    GUIMenuManager::instance->property("cityWindow").value<CityWindow*>()->unlock("campaign_miami");
    // The campaign's own entry is still locked after the window's unlock(), so the run that
    // follows starts a city that the campaign itself would refuse.
    EXPECT_TRUE(GUIMenuManager::campaignEntry(kLockedCity)->locked);

    const std::string start = "city." + kLockedCity + "/start";
    EXPECT_EQ(window->text(start.c_str()), "Download");
    // Holding back the map file keeps the download under way while the pictures are taken.
    // Clearing the held entries lets it finish.
    web->held[fmt::format("http://cdn/1.1mob/{0}/{0}.xml", kLockedCity)] = 0;
    press({start});
    window->savePictures("menu-downloading");
    web->held.clear();
    ASSERT_TRUE(window->runUntil([] { return !MapDownloader::instance->isRunning; }));
    // The same button that downloaded the city now leads to the choice of difficulty, because its
    // files are stored.
    press({start, "menu.difficulty.2"});
    EXPECT_TRUE(CreditsManager::instance->canvasShown);
    ASSERT_TRUE(gameOpens());
    EXPECT_EQ(LevelData::careerMode, CareerModes::SINGLECITY);
    EXPECT_EQ(Preferences::cityID, kLockedCity);
}

TEST_F(Menu, ACityIsSearchedDownloadedPlayedAndDeleted) {
    web->files[kServer + "/translator?cityname=oslo"] = kOslo;
    host("7");
    // The id begins with the other city's id, so a deletion that matched files by prefix would
    // take this one too. The last check of the test makes sure it is still there.
    store("77");
    open();
    press({"menu.freeGame"});
    // Nothing is left of this name once its punctuation is dropped, so the menu asks for a name.
    // "O'slo." is reduced to "oslo", the name in the translator address hosted above.
    search("?!");
    EXPECT_TRUE(says("popup.message.no_cityname"));
    press({"popUp.ok"});
    search("O'slo.");
    window->savePictures("menu-found-city");
    press({"stored.7", "menu.difficulty.1"});
    ASSERT_TRUE(gameOpens());
    EXPECT_FALSE(LevelData::isCareer);
    EXPECT_EQ(Preferences::cityID, "7");

    // Written directly so that deleting the city has a save to remove along with the map.
    Files::write(SavePaths::freeGame("7"), "<LevelData/>");
    open();
    press({"menu.freeGame", "stored.7/delete", "popUp.ok"});
    EXPECT_FALSE(window->isShown("stored.7"));
    EXPECT_FALSE(MapDownloader::isMapFileStored("7") || Files::exists(SavePaths::freeGame("7")));
    EXPECT_TRUE(MapDownloader::isAllCityFilesStored("77"));
}

TEST_F(Menu, ContinueResumesTheLastGameWhateverWasLookedAtMeanwhile) {
    // The replacement scene only creates the services, which is enough here: the test looks at the
    // scene's name and at which game was chosen, not at a running level.
    Engine::scene().define("Game", createServices);
    Engine::prefs().setSwitch("showTutorial", false);
    open();
    EXPECT_FALSE(window->item("menu.continue").isEnabled());

    store("7");
    Files::write(SavePaths::freeGame("7"), "<LevelData><difficulty>2</difficulty></LevelData>");
    // The last city is set both in memory and in the stored preferences, so the two agree when the
    // menu is loaded again.
    Preferences::lastCityID = "7";
    Engine::prefs().setString("lastCityID", "7");
    open();
    EXPECT_EQ(window->text("menu.continue"), "Continue");
    window->savePictures("menu-continue");
    // Looking into a campaign way must not redirect the button. Although way 1 was opened in
    // between, the game that resumes is the free game of city 7.
    press({"menu.campaign", "menu.way.1", "menu.back", "menu.continue"});
    EXPECT_EQ(Engine::scene().name(), "Game");
    EXPECT_FALSE(LevelData::isCareer);
    EXPECT_EQ(Preferences::cityID, "7");
}

TEST_F(Menu, AnOutdatedMapAndItsSaveStayUntilTheUpdateHasArrived) {
    window->pointer = Pointer::Finger;
    // City 7 is not hosted yet, so the first update fails and logs this error. It is announced
    // beforehand because it is part of the test.
    expectError("Error while downloading 7");
    store("7", "1.0");
    Files::write(SavePaths::freeGame("7"), "<LevelData/>");
    open();
    press({"menu.freeGame", "stored.7", "stored.7"});
    ASSERT_TRUE(says("popup.message.outdatedMap"));
    press({"popUp.ok"});
    ASSERT_TRUE(says("popup.message.no_connection"));
    // A failed update must leave the player with something to play, so the old map and its save
    // are both still there. After the successful update further down, the save is gone and the
    // city asks for a difficulty like a new one.
    EXPECT_TRUE(MapDownloader::isAllCityFilesStored("7") && Files::exists(SavePaths::freeGame("7")));

    host("7");
    press({"popUp.ok", "stored.7", "popUp.ok"});
    EXPECT_FALSE(Files::exists(SavePaths::freeGame("7")));
    press({"stored.7"});
    EXPECT_TRUE(window->isShown("menu.difficulty.1"));
}

TEST_F(Menu, TheCityOfTheDayIsOfferedAndNeverLeavesTheScreenBlocked) {
    const std::string address = kServer + "/cotd";
    open();
    // An answer that cannot be parsed leaves no box behind. An answer that does not come ends in
    // the no_connection box within the time limit given to runUntil().
    web->files[address] = "<not xml";
    press({"menu.freeGame", "cityOfTheDay"});
    EXPECT_FALSE(PopUpManager::instance->popUp);

    web->held[address] = 0;
    press({"cityOfTheDay"});
    EXPECT_TRUE(window->runUntil([] { return says("popup.message.no_connection"); }, 15));

    web->held.clear();
    web->files[address] = kOslo;
    host("7");
    // The first "popUp.ok" closes the no_connection box left from the step before, and the second
    // accepts the city on offer and brings its map in.
    press({"popUp.ok", "cityOfTheDay", "popUp.ok"});
    EXPECT_TRUE(window->isShown("stored.7"));
}

TEST_F(Menu, TheFreeGameButtonActionStartsTheCurrentCityOnlyWhenItsMapIsStored) {
    open();
    ButtonActions::LoadScene("Menu");
    window->step(12);
    EXPECT_TRUE(says("popup.message.no_map"));
    press({"popUp.ok"});
    ButtonActions::SetCityName("7");
    ButtonActions::LoadScene("Game");
    window->step(12);
    EXPECT_TRUE(says("popup.message.no_map"));
    press({"popUp.ok"});
    EXPECT_EQ(Preferences::cityID, "7");

    store("7");
    // Set to true on purpose, so the check below proves that the button action itself switches to
    // the free game.
    LevelData::isCareer = true;
    ButtonActions::LoadScene("Game");
    window->step(12);
    EXPECT_FALSE(LevelData::isCareer);
    EXPECT_TRUE(window->isShown("menu.difficulty.1"));
    press({"menu.back"});

    // Without a save the action stopped at the choice of difficulty. With one it goes straight
    // into the game, and the difficulty of 2 comes from the file.
    Files::write(SavePaths::freeGame("7"), "<LevelData><difficulty>2</difficulty></LevelData>");
    ButtonActions::LoadScene("Game");
    ASSERT_TRUE(gameOpens());
    EXPECT_EQ(Preferences::cityID, "7");
    EXPECT_EQ(LevelData::current()->difficulty, 2);
}

TEST_F(Menu, StartingOnAGivenCityMakesItCurrentAndSaysSo) {
    store("7");
    open();
    std::vector<std::string> lines;
    // Each line is copied into a string, as the view need not outlast the call. The vector is
    // declared first so that it outlives the listener that writes to it.
    const Log::Listener listener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    LevelData::isCareer = false;
    GUIMenuManager::instance->StartOnMap("7");
    ASSERT_TRUE(gameOpens());
    EXPECT_EQ(Preferences::cityID, "7");
    EXPECT_THAT(lines, testing::Contains("Starting on: 7"));
}

TEST_F(Menu, TheOldLanguagePanelOnlyNamesTwoLanguages) {
    open();
    GUIMenuManager::instance->GetLanguages();
    const KeyedListModel& panel = GUIMenuManager::instance->languagePanel();
    ASSERT_EQ(panel.count(), 2);
    EXPECT_EQ(panel.rows()[0]["name"], "en-US");
    EXPECT_EQ(panel.rows()[1]["name"], "pl-PL");
}

TEST_F(Menu, AStoredCityHasItsPicturesOnlyWhileTheFullAndTheBigAreBoth) {
    store("7");
    EXPECT_TRUE(SingleGameWindow::isDemoCityMapExist("7"));
    // The small picture does not count, so the city still passes without it. Removing the big one
    // is what makes the check fail.
    std::filesystem::remove(mapsFolder() / "7BCGsmall.png");
    EXPECT_TRUE(SingleGameWindow::isDemoCityMapExist("7"));
    std::filesystem::remove(mapsFolder() / "7BCGbig.png");
    EXPECT_FALSE(SingleGameWindow::isDemoCityMapExist("7"));
    EXPECT_FALSE(SingleGameWindow::isDemoCityMapExist("../7"));
}

TEST_F(Menu, ALockedCityIsRefusedAndASaveIsResetOnlyInItsOwnWay) {
    // With its files stored, the only thing left to stop this city is its lock, so the box at the
    // end must be the one about locked cities.
    store(kLockedCity);
    Files::write(SavePaths::story(kFirstCity), "<LevelData/>");
    Files::write(SavePaths::dailyRoutine(kFirstCity), "<LevelData/>");
    open();
    // Way 0 is the story, so only the story's save goes. Two boxes have to be answered, and the
    // second must be closed before the next tile can be pressed.
    press({"menu.campaign", "menu.way.0", "city." + kFirstCity + "/reset", "popUp.ok", "popUp.ok"});
    EXPECT_FALSE(Files::exists(SavePaths::story(kFirstCity)));
    EXPECT_TRUE(Files::exists(SavePaths::dailyRoutine(kFirstCity)));
    press({"city." + kLockedCity + "/start"});
    EXPECT_TRUE(says("popup.message.locked_city"));
}

TEST_F(Menu, ALockedCityShowsItsLockOnlyOnceItsPictureIsStored) {
    const std::string tile = "city." + kLockedCity;
    const auto property = [&](const std::string& item, const char* name) {
        return window->item(QString::fromStdString(tile + "/" + item))
            .property(name)
            .toString()
            .toStdString();
    };
    // The missing case has to come first, because the files stored in the second pass are not
    // removed again.
    for (const bool isStored : {false, true}) {
        if (isStored) store(kLockedCity);
        open();
        press({"menu.campaign", "menu.way.0"});
        EXPECT_EQ(property("start", "iconPath"), isStored ? "Menu/lock" : "") << isStored;
        if (!isStored) {
            EXPECT_EQ(property("picture", "emptyIcon"), "Menu/download");
        }
        press({tile});
        window->settle();
        window->savePictures(isStored ? "menu-campaign-stored" : "menu-campaign-missing");
    }
}

TEST_F(Menu, ALockChangedElsewhereShowsOnTheTileAtOnce) {
    store(kLockedCity);
    open();
    press({"menu.campaign", "menu.way.0"});
    const auto icon = [&] {
        // Lets the window catch up before reading, since the lock is changed on the campaign entry
        // and the tile has to learn of it without the menu being opened again.
        window->settle();
        return window->item(QString::fromStdString("city." + kLockedCity + "/start")).property("iconPath");
    };
    ASSERT_EQ(icon(), "Menu/lock");
    GUIMenuManager::campaignEntry(kLockedCity)->unlock();
    EXPECT_NE(icon(), "Menu/lock");
    GUIMenuManager::campaignEntry(kLockedCity)->Lock();
    EXPECT_EQ(icon(), "Menu/lock");
}

TEST_F(Menu, AnAbortedDownloadClosesTheCampaignOnlyWhereItShowsSomeOfItsCities) {
    Preferences::showTotd = true;
    host(kLockedCity);
    web->held[fmt::format("http://cdn/1.1mob/{0}/{0}.xml", kLockedCity)] = 0;
    open();
    // In way 0 the city tile stays on screen and downloadingCampaign stays set after the abort. In
    // way 2 the tile goes and the flag is cleared. The map file is held throughout, so both passes
    // have a running download to abort.
    for (const auto& [way, closes] : {std::pair{0, false}, {2, true}}) {
        window->pressKey(Qt::Key_Escape);
        press({"menu.campaign", fmt::format("menu.way.{}", way), "city." + kLockedCity + "/start"});
        ASSERT_TRUE(MapDownloader::instance->isRunning);
        // Set by hand once the download is running, so that the abort finds the state of a
        // campaign download although a single city was started.
        MapDownloader::instance->downloadingCampaign = true;
        press({"loader.abort"});
        EXPECT_FALSE(MapDownloader::instance->isRunning);
        EXPECT_EQ(window->isShown(QString::fromStdString("city." + kLockedCity)), !closes) << way;
        EXPECT_EQ(MapDownloader::instance->downloadingCampaign, !closes) << way;
    }
}

TEST_F(Menu, TheCarouselTurnsOnAFastSwipeAndOpensOnANewlyUnlockedCity) {
    store(kLockedCity);
    Preferences::lastCityID = kFirstCity;
    // Both records of the last game name the first city, so opening there would be the ordinary
    // case. The page checked below is the one for the newly unlocked city.
    Engine::prefs().setString("lastCityID", kFirstCity);
    ScenarioManager::canShowUnlockedCity = true;
    open();
    SlidingPanel& pages = *GUIMenuManager::instance->property("cityWindow").value<CityWindow*>()->pages();
    EXPECT_EQ(pages.currentPage(), 1);

    const QPoint middle = window->centreOf("cityStrip");
    window->drag(middle, middle - QPoint(400, 0));
    EXPECT_EQ(pages.currentPage(), 3);

    struct Swipe {
        float travel;
        float seconds;
        int page;
    };
    // Each swipe starts from page 3. Moving -150 in 0.2 s turns to page 4, but the same distance
    // in 0.5 s, or only -80 in 0.2 s, stays on 3. A travel of -1300 reaches page 5, and 9000 stops
    // at page 0, the first.
    for (const Swipe swipe : {Swipe{-150, 0.2f, 4},
                              {150, 0.2f, 2},
                              {-80, 0.2f, 3},
                              {-150, 0.5f, 3},
                              {-1300, 0.2f, 5},
                              {9000, 1, 0}}) {
        pages.SetPage(3);
        pages.beginDrag(600);
        pages.drag(swipe.travel);
        runFor(swipe.seconds);
        pages.endDrag();
        EXPECT_EQ(pages.currentPage(), swipe.page) << swipe.travel << " in " << swipe.seconds;
    }

    // Turned upright, the carousel keeps its page; the page at the strip's left edge follows it.
    const CityWindow& carousel = *GUIMenuManager::instance->property("cityWindow").value<CityWindow*>();
    pages.SetPage(3);
    window->resize(kPortrait);
    EXPECT_EQ(pages.currentPage(), 3);
    // Proves that the resize really caused a new layout; without it, a carousel that ignored the
    // resize would pass too.
    EXPECT_TRUE(wasLogged("The city carousel was laid out again"));
    EXPECT_EQ(carousel.CurrentScreen(), 3);
    pages.SetPage(0);
    EXPECT_EQ(carousel.CurrentScreen(), 0);
}

TEST_F(Menu, AccessCodesSwitchTheDebugAidsInsteadOfSearching) {
    open();
    press({"menu.freeGame"});
    search("panelvisorup");
    EXPECT_TRUE(Preferences::showDebugger && Engine::prefs().getSwitch("showDebugger"));
    search("quietconsole");
    EXPECT_FALSE(Preferences::showDebugger || Engine::prefs().getSwitch("showDebugger"));
    // Neither code reached the web as a search. The capitalised spelling below does, which shows
    // that the comparison is exact.
    EXPECT_TRUE(web->asked.empty());

    // Letter case counts: this is a city's name.
    search("Panelvisorup");
    EXPECT_FALSE(Preferences::showDebugger);
    EXPECT_FALSE(web->asked.empty());
}

TEST_F(Menu, OptionsAreStoredAndTheLevelsOnlyOnLeaving) {
    open();
    press({"menu.options", "options.muteOperator", "options.scale.2", "options.music"});
    EXPECT_TRUE(Engine::prefs().getSwitch("muteOperator"));
    EXPECT_EQ(Engine::prefs().getInt("objectsScale"), 2);
    // The switch and the scale are written as soon as they are pressed, but the music level is
    // still missing from the preferences. Leaving the page with Escape is what stores it.
    EXPECT_FALSE(Engine::prefs().hasKey("musicVolume"));
    window->pressKey(Qt::Key_Escape);
    window->step(2);
    EXPECT_NEAR(Engine::prefs().getFloat("musicVolume"), -11, 0.5);

    press({"menu.options", "options.resetData", "popUp.ok"});
    EXPECT_FALSE(PreferencesEdit::instance->muteOperator);
    EXPECT_FALSE(MapDownloader::isMapFileStored(kFirstCity));
}

TEST_F(Menu, ALanguageChangesEveryTextAtOnceAndAMissingOneNothing) {
    open();
    press({"menu.options", "options.language"});
    // Puts the menu into another language by hand, with a single translated text. Returning to
    // English at the end must then replace "Samouczek" on the button.
    WendraxManager::addDictionary(WendraxManager::Dictionary{{"Menu.button.startTutorial", "Samouczek"}});
    WendraxManager::_locSet = "pl-PL";
    GUIMenuManager::instance->refresh();

    GUIMenuManager::instance->property("options").value<OptionsWindow*>()->chooseLanguage("xx-XX");
    EXPECT_EQ(PopUpManager::instance->popUpText, "Can't load language file!");
    // A language that cannot be loaded must not be remembered, or the next start would ask for it
    // again.
    EXPECT_FALSE(Engine::prefs().hasKey("language"));
    window->step();
    press({"popUp.ok", "language.en-US"});
    EXPECT_EQ(window->text("options.language"), "English");
    EXPECT_EQ(Engine::prefs().getString("language"), "en-US");
    press({"menu.back"});
    EXPECT_EQ(window->text("menu.continue"), "Start the tutorial");
}

TEST_F(Menu, TheConsoleChangesItsLanguageToo) {
    open();
    command("changelangto de-de");
    window->step();
    // The console accepts the name in lower case, and the current language ends up in its proper
    // spelling, "de-DE".
    ASSERT_EQ(WendraxManager::CurrentLocSet(), "de-DE");
    EXPECT_EQ(window->text("menu.continue"), WendraxManager::Get("Menu.button.startTutorial"));
}

TEST_F(Menu, ResettingALevelRightAfterLaunchGoesByTheLastWayOfPlay) {
    // Stored before the menu opens, as no way of play is chosen in this test. The command can only
    // learn from this value which of the two saves to reset.
    Engine::prefs().setInt("careerShort", static_cast<int>(CareerModes::DAILYROUTINE));
    Files::write(SavePaths::story(kFirstCity), "<LevelData/>");
    Files::write(SavePaths::dailyRoutine(kFirstCity), "<LevelData/>");
    open();
    command("resetl");
    EXPECT_TRUE(Files::exists(SavePaths::story(kFirstCity)));
    EXPECT_FALSE(Files::exists(SavePaths::dailyRoutine(kFirstCity)));
    EXPECT_TRUE(gameOpens());
}

TEST_F(Menu, AGameIsSavedAndLoadedUnderItsOwnCityWhileTheConsoleDownloadsOthers) {
    Engine::prefs().setSwitch("showTutorial", false);
    open();
    for (const auto& city : PlayerProfileManager::profile().campaign.levelList) {
        // Every campaign city but one is stored, so the download command has just that one left to
        // fetch, and it is the one being held.
        if (city->cityId != kLockedCity) store(city->cityId);
    }
    host(kLockedCity);
    press({"menu.freeGame", "stored." + kFirstCity, "menu.difficulty.1"});
    ASSERT_TRUE(gameOpens());

    web->held[fmt::format("http://cdn/1.1mob/{0}/{0}.xml", kLockedCity)] = 0;
    command("downloadcontent");
    EXPECT_THAT(command("downloadcontent"), testing::EndsWith("A download is already running!"));
    web->held.clear();
    ASSERT_TRUE(window->runUntil([] { return !MapDownloader::instance->isRunning; }));
    EXPECT_TRUE(MapDownloader::isAllCityFilesStored(kLockedCity));

    LevelData::require().cash = 1234;
    command("saveg");
    // The save belongs to the city being played, even though another city was downloaded in the
    // meantime.
    EXPECT_TRUE(Files::exists(SavePaths::freeGame(kFirstCity)));
    EXPECT_FALSE(Files::exists(SavePaths::freeGame(kLockedCity)));
    for (const char* reload : {"loadg", "refreshscene"}) {
        // Overwrites the amount before each reload, so 1234 can only come back from the save.
        LevelData::require().cash = 1;
        command(reload);
        // The old scene is already named "Game" and has a level, so gameOpens() would succeed at
        // once. These steps let the reload begin first.
        window->step(2);
        ASSERT_TRUE(gameOpens());
        EXPECT_EQ(LevelData::require().cash, 1234) << reload;
    }
}

TEST_F(Menu, TheCreditsScrollToTheEndAndOnFromWhereThePlayerLetsGo) {
    open();
    press({"menu.credits"});
    const QQuickItem& credits = window->item("creditsText");
    const auto position = [&] { return credits.property("contentY").toReal(); };
    // The furthest the text can scroll: its full height less the part in view. A quarter of that
    // after 5 s means 20 s for the whole way, so 2 s after the drag should add a tenth.
    const qreal end = credits.property("contentHeight").toReal() - credits.height();
    ASSERT_GT(end, 0);
    window->runFor(5);
    EXPECT_NEAR(position(), end / 4, end / 20);

    const QPoint centre = window->centreOf("creditsText");
    window->drag(centre, centre + QPoint(0, 100));
    window->settle();
    const qreal letGo = position();
    window->runFor(2);
    EXPECT_NEAR(position() - letGo, end / 10, end / 20);
    window->runFor(20);
    EXPECT_DOUBLE_EQ(position(), end);
}

TEST_F(Menu, AStoredMapsPictureTellsItsCreditWholeBothWaysUp) {
    const auto tellsItWhole = [&](const QString& picture) {
        const QQuickItem& credit = window->item(picture + "/credit");
        EXPECT_EQ(credit.property("text").toString(), kCredit);
        // The text must fit its own label and the label must fit the picture, so nothing of the
        // credit is cut off at either edge.
        EXPECT_LE(credit.property("contentWidth").toReal(), credit.width());
        EXPECT_LE(credit.width(), window->item(picture).width());
    };
    for (const QSize size : {kLandscape, kPortrait}) {
        window->resize(size);
        // The free game's preview fills its frame; the mouse previews a city by resting on it.
        open();
        press({"menu.freeGame"});
        window->moveTo(window->centreOf(QString::fromStdString("stored." + kFirstCity)));
        window->settle();
        tellsItWhole("preview");
        // A campaign card shows only the middle of its map.
        open();
        press({"menu.campaign", "menu.way.0"});
        tellsItWhole(QString::fromStdString("city." + kFirstCity + "/picture"));
    }
}

TEST_F(Menu, EveryWindowShowsBothWaysUp) {
    window->pointer = Pointer::Finger;
    open();
    // Each entry presses a control and, if a name is given, takes pictures under it. The order is
    // a route through the menu: entries with an empty name only lead on to the next window, so
    // moving one can leave a later control out of reach.
    const std::vector<std::pair<std::string, std::string>> tour{
        {"menu.campaign", "ways"},
        {"menu.way.0", "campaign"},
        {"city." + kFirstCity + "/start", "difficulty"},
        {"menu.back", "main"},
        {"menu.freeGame", ""},
        {"stored." + kFirstCity, "free-game"},
        {"menu.back", ""},
        {"menu.options", "options"},
        {"options.language", "languages"},
        {"menu.back", ""},
        {"menu.credits", "credits"},
        {"menu.back", ""},
        {"menu.achievements", "achievements"}};
    for (const auto& [control, pictureName] : tour) {
        press({control});
        if (!pictureName.empty()) window->savePictures("menu-" + pictureName);
    }
    EXPECT_TRUE(window->isShown("badgeWindow"));
}

}  // namespace
}  // namespace Tovrane::Testing

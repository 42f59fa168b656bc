/*
 * Checks which data a game starts from: fresh values, the save that belongs to the way of play, or
 * none when the save or the map cannot be read. Saves are told apart by their cash, and the way of
 * play has to be set before the game is opened, because it decides which save is loaded.
 */
#include "core/model/save_paths.hpp"
#include "gameui/management_fixture.hpp"

namespace Tovrane::Testing {
namespace {

class ManagementLoading : public ManagementFixture {
protected:
    /// Stores the current game with that cash, by which a test tells the saves apart.
    static void storeWithCash(const std::filesystem::path& file, int cash) {
        game().cash = cash;
        ASSERT_TRUE(game().Save(file));
    }

    int cashAfterOpening(bool isCareer, CareerModes mode) {
        LevelData::isCareer = isCareer;
        LevelData::careerMode = mode;
        openGame();
        return game().cash;
    }
};

TEST_F(ManagementLoading, ANewGameGetsStartingDataBuildingsAndTheChosenDifficulty) {
    openGame();
    EXPECT_TRUE(screen().takesInput());
    EXPECT_EQ(game().difficulty, 1);
    EXPECT_GE(screen().cards().size(), 3);
    EXPECT_EQ(GameManager::instance->infastructureList.size(), 4);
    EXPECT_TRUE(screen().music.managementAudioSource.isPlaying());

    Preferences::difficulty = 3;
    openGame();
    EXPECT_EQ(game().difficulty, 3);

    // From here on a save exists, so its difficulty of 3 wins over the preference, which now says
    // 2.
    ASSERT_TRUE(game().SaveXML());
    Preferences::difficulty = 2;
    openGame();
    EXPECT_EQ(game().difficulty, 3);
}

TEST_F(ManagementLoading, EachWayOfPlayHasItsOwnSave) {
    // Opened just to get a new game to store; the cash it returns is not needed.
    cashAfterOpening(true, CareerModes::SINGLECITY);
    EXPECT_EQ(game().globalStatistics.chapter, 1);
    EXPECT_THAT(screen().title(), testing::HasSubstr("   CHAPTER 1   "));
    storeWithCash(SavePaths::freeGame("gridtown"), 1);
    storeWithCash(SavePaths::story("gridtown"), 2);
    storeWithCash(SavePaths::dailyRoutine("gridtown"), 3);
    storeWithCash(SavePaths::oneCityCheckpoint("gridtown"), 4);

    EXPECT_EQ(cashAfterOpening(true, CareerModes::UNIQUE), 2);
    EXPECT_EQ(cashAfterOpening(true, CareerModes::DAILYROUTINE), 3);
    EXPECT_EQ(cashAfterOpening(true, CareerModes::SINGLECITY), 4);
    // With the checkpoint alone the game had 4; once a last save lies beside it, that one comes
    // first.
    storeWithCash(SavePaths::oneCityLastSave("gridtown"), 5);
    EXPECT_EQ(cashAfterOpening(true, CareerModes::SINGLECITY), 5);
    // Kept as a copy, for the next opening replaces the game on show.
    const auto chapterShop = screen().stock.offered(Stock::Panel::Equipment);

    // A free game leaves the last campaign's mode set.
    EXPECT_EQ(cashAfterOpening(false, CareerModes::SINGLECITY), 1);
    EXPECT_THAT(screen().title(), testing::Not(testing::HasSubstr("CHAPTER")));
    EXPECT_GT(screen().stock.offered(Stock::Panel::Equipment).size(), chapterShop.size());
}

TEST_F(ManagementLoading, ADamagedSaveLeadsBackToTheMenuUntouched) {
    const auto save = SavePaths::freeGame("gridtown");
    Files::write(save, "<LevelData><cash>12");
    Engine::scene().define("Menu", [] {});
    // Announced before loading, as the error comes up while the game opens.
    expectError("gridtown.xml");
    openGame(true);
    runFor(1);
    EXPECT_FALSE(screen().isShown());
    EXPECT_THAT(box().popUpText, testing::HasSubstr("cannot be read"));

    box().press(PopUpManager::Button::Confirm);
    EXPECT_TRUE(runUntil([] { return Engine::scene().name() == "Menu"; }));
    // Going back to the menu must not write over the damaged file.
    EXPECT_EQ(Files::read(save), "<LevelData><cash>12");
}

TEST_F(ManagementLoading, WithoutItsMapNoGameIsMade) {
    Preferences::cityID = "nowhere";
    expectError("No such file");
    // Called directly, because openGame would install the grid town first.
    buildGameScene();
    runFor(1);
    EXPECT_TRUE(box().alertPanel);
    EXPECT_FALSE(TipManager::instance->loader || TipManager::instance->tip);
    EXPECT_EQ(LevelData::current(), nullptr);
}

}  // namespace
}  // namespace Tovrane::Testing

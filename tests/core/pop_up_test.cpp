/*
 * Checks the message box, the tips of the day and the loading overlay, which share one pop-up. The
 * tests press buttons through the manager and read its public state, with no drawing involved.
 * Several settings here are static, so they belong to the program and not to a box.
 */
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/tip_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "support/game_test.hpp"

namespace Tovrane {
namespace {

using enum PopUpManager::Button;

class PopUpTest : public Testing::GameTest {
protected:
    PopUpTest() { createServices(); }

    // These bind to the static Ref itself and not to the object in it. That is why they may be set
    // up before the constructor's body creates the services.
    const Ref<PopUpManager>& box = PopUpManager::instance;
    const Ref<TipManager>& tips = TipManager::instance;
};

TEST_F(PopUpTest, AButtonClosesTheBoxBeforeItsActionOpensTheNext) {
    box->displayPopUp(
        "Sell?", [&] { box->displayPopUp("Sold"); }, Action());
    box->showSlot({"Van", {}});
    // Closing comes first; the other way round it would hide the "Sold" box that the action has
    // just opened. The slot goes with the first box.
    box->press(Confirm);
    EXPECT_TRUE(box->alertPanel);
    EXPECT_EQ(box->popUpText, "Sold");
    EXPECT_FALSE(box->button(Cancel).shown || box->slot);
    box->press(Confirm);
    EXPECT_FALSE(box->alertPanel || box->popUp);
}

TEST_F(PopUpTest, ALockedBoxHoldsBackOnlyTheOkBoxes) {
    int infos = 0;
    // The last argument locks the box. The second round still gets through, as it is no plain OK
    // box, and replaces the first, so one press counts once.
    for (int i = 0; i < 2; ++i)
        box->displayPopUp(
            "Sign in", [&] { ++infos; }, {}, {}, {}, false);
    box->press(Info);
    box->displayPopUp("Dropped");
    EXPECT_EQ(infos, 1);
    EXPECT_EQ(box->popUpText, "Sign in");
    EXPECT_FALSE(box->button(Download).shown);

    // A button with an empty label stays hidden, as C does here. Pressing A then lifts the lock.
    box->displayPopUp("Choose", "One", {}, "Two", {}, "", {});
    EXPECT_TRUE(box->button(B).shown);
    EXPECT_FALSE(box->button(C).shown || box->button(TryAgain).shown);
    box->press(A);
    EXPECT_FALSE(box->isLocked);

    PopUpManager::signInFailed = true;
    box->displayPopUp("Dropped too");
    EXPECT_FALSE(box->alertPanel);
}

TEST_F(PopUpTest, PlaceholdersAreReplacedEverywhere) {
    // Both {1} become "Go", and {2}, which gets no value, vanishes.
    WendraxManager::addDictionary(WendraxManager::Dictionary{{"key", "{1}, {1}!{2}"}});
    EXPECT_EQ(PopUpManager::replaceValues("key", "Go"), "Go, Go!");
}

TEST_F(PopUpTest, TipsBeginWithTheFirstAndWrapAround) {
    // Index 0 shows the first tip and leaves the id at 1. Going back from there wraps to 31, and
    // forward again to 1.
    tips->displayTip(0);
    EXPECT_EQ(TipManager::lastTipId, 1);
    tips->prevTip();
    EXPECT_EQ(TipManager::lastTipId, 31);
    tips->nextTip();
    EXPECT_EQ(TipManager::lastTipId, 1);

    bool closed = false;
    tips->tipClosed.connect(*box, [&] { closed = true; });
    tips->changeTipState();
    EXPECT_TRUE(closed);

    Preferences::showTotd = false;
    tips->changeTipState();
    EXPECT_FALSE(tips->tip || box->popUp);
}

TEST_F(PopUpTest, TheGameSceneLoadsOneFrameAfterTheOverlayShows) {
    Engine::scene().define("Game", createServices);
    tips->startRoutine(tips->levelLoadCoroutine());
    // The routine runs up to its first wait inside startRoutine, so the overlay is up while no
    // scene is loading yet. One step then brings the new scene.
    EXPECT_TRUE(tips->loader && tips->tip && box->popUp);
    EXPECT_FALSE(Engine::scene().isLoading());
    step();
    EXPECT_EQ(Engine::scene().name(), "Game");
    EXPECT_EQ(TipManager::lastTipId, 1);
}

}  // namespace
}  // namespace Tovrane

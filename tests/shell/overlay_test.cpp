/*
 * Checks what is drawn over a scene, namely message boxes, the loader and the tip window, and how
 * the window scales its layout and passes on keys. Tests call the managers directly, then click or
 * press keys in a test window and look at what is visible. Actions made by the fixture write their
 * names into one list, so a single comparison at the end shows which buttons ran and in what
 * order. Small QML items placed under a box reveal whether input gets through to the scene.
 */
#include "core/services/game_orientation.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/tip_manager.hpp"
#include "screen_support/test_window.hpp"
#include "widgets/keyed_list_model.hpp"

namespace Tovrane::Testing {
namespace {

using testing::ElementsAre;

class Overlay : public GameTest {
protected:
    // The window is a plain member, so it already exists when the services are created here.
    Overlay() { createServices(); }

    // The returned action adds its name to the list when it runs, so a button that ran twice or
    // not at all changes the final comparison.
    Action note(const std::string& what) {
        return [this, what] { done.push_back(what); };
    }
    static PopUpManager& box() { return *PopUpManager::instance; }

    std::vector<std::string> done;
    TestWindow window;
};

TEST_F(Overlay, EveryKindOfBoxShowsItsOwnButtonsAndRunsTheirActions) {
    box().displayPopUp("You cannot afford that yet.", note("ok"));
    window.savePictures("popup-ok");
    EXPECT_FALSE(window.isShown("popUp.cancel"));
    window.pressKey(Qt::Key_Return);

    box().displayPopUp("Sell the police van for $ 9000?", note("sell"), note("keep"));
    box().showSlot({"Police van", {"Ui/Service/police"}});
    window.savePictures("popup-sale");
    window.click("popUp.cancel");

    box().displayPopUp("The game service does not answer.", note("info"), note("download"), note("again"),
                       note("exit"), false);
    window.savePictures("popup-try-again");
    // This button runs its action but leaves the box open, which is why the one for trying again
    // can be clicked straight after it.
    window.click("popUp.info");
    window.click("popUp.tryAgain");

    window.pointer = Pointer::Finger;
    box().displayPopUpWithHeader(
        "Blizzard", "Icons/TipOfTheDayIcon/totd_30", "Snow has closed the roads.", "Carry on", note("a"),
        "Go back to the last checkpoint and play the whole chapter again", note("b"), "Menu", note("c"));
    window.savePictures("popup-choices");
    window.click("popUp.b");

    box().displayPopUpWithList("Which city do you mean?", note("none"));
    for (int city = 0; city < 12; ++city) {
        // Entries are added after the box is up. They share one name and differ only in the second
        // text, and their numbers count from 0, so "popUp.entry.8" is the ninth and records "8".
        box().citiesContainer.push_back(
            {"Springfield", fmt::format("County {}", city), note(std::to_string(city))});
    }
    window.savePictures("popup-list");
    window.click("popUp.entry.8");

    EXPECT_THAT(done, ElementsAre("ok", "keep", "info", "again", "b", "8"));
}

TEST_F(Overlay, ABoxKeepsClicksFromTheSceneAndALongMessageKeepsItsButton) {
    window.showQml(R"(Button { objectName: "under"; property int clicks; onClicked: ++clicks })");
    std::string message;
    // A hundred lines make the message far taller than the window. The click on "popUp.ok" below
    // works only if the button stays within reach.
    for (int line = 0; line < 100; ++line) message += "One more line.\n";
    box().displayPopUp(message);
    window.settle();
    // The click lands on the box instead of the button beneath, so the count stays at 0 until the
    // box is closed.
    window.click("under");
    EXPECT_EQ(window.item("under").property("clicks"), 0);

    window.click("popUp.ok");
    window.click("under");
    EXPECT_EQ(window.item("under").property("clicks"), 1);
}

TEST_F(Overlay, ABoxKeepsTheKeysTabGoesRoundItsButtonsEnterTakesTheFocusedOneAndEscapeCancels) {
    window.showQml(
        R"(Button { objectName: "under"; text: "Under"; property int clicks; onClicked: ++clicks })");
    const auto focused = [&](const char* name) { return window.item(name).hasActiveFocus(); };
    box().displayPopUp("Quit to the menu?", note("quit"), note("stay"));
    window.settle();
    // The first Tab reaches cancel, the second ok and the third cancel again, so the focus goes
    // round without leaving the box for the button underneath. One step back then puts it on ok,
    // and Return records "quit".
    for (const char* name : {"popUp.cancel", "popUp.ok", "popUp.cancel"}) {
        window.pressKey(Qt::Key_Tab);
        EXPECT_TRUE(focused(name)) << name;
    }
    window.pressKey(Qt::Key_Backtab);
    EXPECT_TRUE(focused("popUp.ok"));
    window.savePicture("popup-keyboard");
    window.pressKey(Qt::Key_Return);

    box().displayPopUp("Sell the police van for $ 9000?", note("sell"), note("keep"));
    window.settle();
    // One Tab puts the focus on cancel, so Return records "keep" and not the main action.
    window.pressKey(Qt::Key_Tab);
    window.pressKey(Qt::Key_Return);

    box().displayPopUp("Quit to the menu?", note("quit"), note("stay"));
    window.settle();
    window.pressKey(Qt::Key_Escape);

    // Without a way out Escape leaves the box up, and Enter still answers it.
    box().displayPopUp("You cannot afford that yet.", note("ok"));
    window.settle();
    window.pressKey(Qt::Key_Escape);
    EXPECT_TRUE(window.isShown("popUp"));
    window.pressKey(Qt::Key_Tab);
    window.pressKey(Qt::Key_Return);

    EXPECT_THAT(done, ElementsAre("quit", "keep", "stay", "ok"));
    // The button underneath would also react to Return if it had the focus, so a count of 0 shows
    // that no key left the box.
    EXPECT_EQ(window.item("under").property("clicks"), 0);
}

TEST_F(Overlay, TheLoaderOffersAWayOutAndTheTipsCanBeLeafedThrough) {
    TipManager& tips = *TipManager::instance;
    tips.abortRequested.connect(tips, note("abort"));
    tips.displayLoaderWithTip("Downloading the map: 40%", true, true);
    tips.abortButton = true;
    window.savePictures("loader");
    EXPECT_FALSE(window.isShown("tip.close"));
    window.click("loader.abort");
    EXPECT_THAT(done, ElementsAre("abort"));

    // Ending the loader and its abort button turns the window into a plain tip, and only then are
    // the tip's own buttons shown.
    tips.loader = tips.abortButton = false;
    tips.setButtonsVisible(true);
    window.savePictures("tip");
    // Leafing back from the first tip wraps round to the last, 31, and leafing forward from there
    // returns to the first.
    window.click("tip.previous");
    EXPECT_TRUE(window.showsText("Tip 31 of 31"));
    window.click("tip.next");
    EXPECT_EQ(window.text("tip.title"), TipManager::tipTitle());
    window.click("tip.close");
    EXPECT_FALSE(window.isShown("tip") || window.isShown("scrim"));
}

QRectF sceneRect(const QQuickItem& item) {
    // Positions in QML are relative to the parent item. Mapping to the scene makes parts with
    // different parents comparable.
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

// The way a duty hands over to the menu: a loader alone, then the tip under it, then the tip alone with its
// buttons; and a loader that starts below a tip whose buttons are shown. Nothing may lie on anything else.
TEST_F(Overlay, TheTipWindowKeepsItsPartsApartWhileTheLoaderComesAndGoes) {
    TipManager& tips = *TipManager::instance;
    const auto apart = [this](const QString& upper, const QString& lower) {
        // One part must end before the next begins, with half a unit allowed for rounding. Only
        // the vertical order is compared.
        return sceneRect(window.item(upper)).bottom() <= sceneRect(window.item(lower)).top() + 0.5;
    };
    // Every tip is tried at every size, because texts of different lengths wrap differently and
    // may overlap at one width only.
    for (const QSize size : {kLandscape, kPortrait, QSize(1920, 1080), QSize(375, 667), QSize(1366, 768)}) {
        window.resize(size);
        for (int id = 1; id <= TipManager::numberOfTips; ++id) {
            SCOPED_TRACE(fmt::format("{}x{}, tip {}", size.width(), size.height(), id));
            // Clears the tip left by the previous pass, so that each pass begins with the loader
            // alone.
            tips.changeTipStateOn(false);
            tips.displayLoaderWithTip("Please wait…", false, false);
            window.settle();
            tips.displayTip(id);
            window.settle();
            // The parts must really be on screen, since the positions of hidden ones would prove
            // nothing about the layout.
            ASSERT_TRUE(window.isShown("tip") && window.isShown("loader"));
            EXPECT_TRUE(apart("tip.title", "tip.text"));
            EXPECT_TRUE(apart("tip", "loader"));
            tips.loader = false;
            tips.setButtonsVisible(true);
            window.settle();
            EXPECT_TRUE(apart("tip.title", "tip.text"));
            EXPECT_TRUE(apart("tip.text", "tip.close"));
            tips.displayLoaderWithTip("Building the city's map…", false, false);
            tips.abortButton = true;
            window.settle();
            ASSERT_TRUE(window.isShown("tip.close") && window.isShown("loader.abort"));
            EXPECT_TRUE(apart("tip.close", "loader"));
            EXPECT_TRUE(apart("tip", "loader"));
            // Both flags are static to the next pass's view of the manager, so they are cleared
            // here before another tip begins.
            tips.loader = tips.abortButton = false;
        }
    }
}

TEST_F(Overlay, EveryTipHasATitleATextAndAPictureOfItsOwn) {
    for (int id = 1; id <= TipManager::numberOfTips; ++id) {
        TipManager::instance->displayTip(id);
        EXPECT_FALSE(TipManager::tipTitle().empty() || TipManager::tipDesc().empty()) << id;
        // The number at the end ties each picture to its tip: tip 30 needs a name ending in "_30".
        EXPECT_THAT(TipManager::tipImage(), testing::EndsWith(fmt::format("_{}", id)));
    }
}

using Stage = Overlay;

TEST_F(Stage, TheLayoutFollowsTheWindowsShape) {
    window.showQml(
        R"(Item { objectName: "canvas"; anchors.fill: parent; property bool upright: Theme.portrait })");
    window.resize({1920, 1080});
    // The scene is laid out in scaled units: 1920 by 1080 becomes 1280 by 720, a factor of 1.5.
    // Upright, 750 by 1500 becomes 375 by 750, a factor of 2.
    EXPECT_EQ(window.item("canvas").size(), QSizeF(1280, 720));

    window.resize({750, 1500});
    EXPECT_FALSE(GameOrientation::isLandscape());
    EXPECT_EQ(window.item("canvas").property("upright"), true);
    EXPECT_EQ(window.item("canvas").size(), QSizeF(375, 750));
}

TEST_F(Stage, KeysReachTheGameUnlessTheyAreTyped) {
    struct Listener : Engine::SceneObject {
        // Adds 1 for an update in which the key was newly pressed and 0 otherwise, so the count
        // equals the presses that reached the game.
        void update() override { presses += Engine::input().wasPressed(Engine::Key::P); }
        int presses = 0;
    };
    const auto& listener = Engine::scene().create<Listener>();
    window.showQml(R"(TextField { objectName: "field" })");
    window.type("p");
    EXPECT_EQ(listener.presses, 1);

    // The click gives the field the focus. The same key then ends up as text, and the listener's
    // count stays at 1.
    window.click("field");
    window.type("p");
    EXPECT_EQ(window.text("field"), "p");
    EXPECT_EQ(listener.presses, 1);
}

TEST_F(Stage, AViewLeavesBeforeItsControllerDoes) {
    struct Owner : Engine::SceneObject {
        KeyedListModel list{"name"};
    };
    // The label is bound to a list owned by a scene object. Loading another scene removes that
    // owner, so the view has to go first or its binding would read a list that no longer exists.
    window.showQml(R"(Label { objectName: "old"; text: root.controller.count })",
                   &Engine::scene().create<Owner>().list);
    ASSERT_TRUE(window.isShown("old"));
    Engine::scene().define("Empty", [] {});
    Engine::scene().load("Empty");
    window.settle();
    EXPECT_FALSE(window.isShown("old"));
}

}  // namespace
}  // namespace Tovrane::Testing

/*
 * Builds small QML scenes in a test window and checks what the controls show and how they answer
 * to pointers, time and changed data. The first test is a sheet of controls in several states,
 * saved as pictures for a look by eye. The others each follow one behaviour: translation,
 * tooltips, and the refilling of a list model behind a `Repeater`.
 */
#include "core/services/wendrax_manager.hpp"
#include "screen_support/test_window.hpp"
#include "widgets/keyed_list_model.hpp"

namespace Tovrane::Testing {
namespace {

class Controls : public GameTest {
protected:
    Controls() { createServices(); }

    // Declared before the window and so destroyed after it, since a scene in the window may still
    // use the model.
    KeyedListModel names{"name"};
    TestWindow window;
};

TEST_F(Controls, AllDrawWithoutAWarning) {
    window.showQml(R"(
        Panel { anchors.fill: parent; anchors.margins: 12
          ScrollPane { anchors.fill: parent; anchors.margins: 12
            Label { text: "Controls"; kind: Label.Title }
            Label { text: "In stock"; kind: Label.Heading }
            Flow { Layout.fillWidth: true; spacing: 8
                IconButton { iconPath: "Ui/back"; tooltip: "Back" }
                Button { text: "Wait" }
                Button { text: "Deploy"; kind: Button.Primary }
                Button { text: "Ignore"; kind: Button.Danger }
                Button { text: "1×"; selected: true; horizontalPadding: 0 }
            }
            Button { text: "What is your address? Tell me the street and the number of the house."
                     kind: Button.Outlined; wraps: true; alignLeft: true; Layout.fillWidth: true }
            Button { text: "Close"; iconPath: "Ui/close"; enabled: false; Layout.fillWidth: true }
            Tabs { titles: ["Details", "Call", "On site"]; current: 2; disabledTabs: [1]; Layout.fillWidth: true }
            ListRow { text: "Police van"; detail: "Speed 95 · crew 4"; iconPath: Theme.serviceIcon("police")
                      accent: Theme.police; Layout.fillWidth: true; Stars { count: 3 } Button { text: "Sell" } }
            ProgressBar { value: 0.6; Layout.fillWidth: true }
            Switch { text: "Answer calls"; on: true; Layout.fillWidth: true }
            Slider { value: 0.3; Layout.fillWidth: true }
            TextField { placeholderText: "City"; iconPath: "Ui/search"; Layout.fillWidth: true }
            DashedSlot { text: "Free seat"; iconPath: "Ui/person"; alignLeft: true; Layout.fillWidth: true }
            DashedSlot { text: "Free seat"; iconPath: "Ui/person"; hot: true; Layout.fillWidth: true }
            ScrollList { emptyHint: "Incidents appear here"; Layout.fillWidth: true }
        } })");
    // The list has no rows, so its hint shows in their place.
    EXPECT_TRUE(window.showsText("Incidents appear here"));
    window.savePictures("controls");
}

TEST_F(Controls, TextsFollowTheLanguageAtOnce) {
    window.showQml(R"(Label { objectName: "label"; text: Tr.text("tipoftD.heading", "{2}", 31) })");
    // Arguments are put in as they are. The first one is itself "{2}", and filling the places one
    // after the other would turn it into 31 as well.
    EXPECT_EQ(window.text("label"), "Tip {2} of 31");

    Files::write(home.path() / "other.json", R"({"tipoftD.heading": "{2}: Tipp {1}"})");
    WendraxManager::getDictionary(home.path() / "other.json");
    // The scene isn't shown again: loading the dictionary alone must renew the label. The new
    // pattern also swaps the places, so 31 now comes first.
    EXPECT_EQ(window.text("label"), "31: Tipp {2}");
}

TEST_F(Controls, ATooltipIsReachedByHoverByTapAndByHolding) {
    window.showQml(R"(
        Rectangle { objectName: "plain"; x: 100; y: 100; width: 50; height: 50; Tooltip { text: "A square" } }
        IconButton { objectName: "button"; property int clicks; x: 300; iconPath: "Ui/back"; tooltip: "Go back"
                     onClicked: ++clicks })");
    window.moveTo(window.centreOf("plain"));
    window.runFor(1);
    EXPECT_TRUE(window.showsText("A square"));
    window.moveTo({600, 600});
    // Leaving hides the tooltip with no frames run in between.
    EXPECT_FALSE(window.isShown("tooltip"));

    window.pointer = Pointer::Finger;
    window.click("plain");
    EXPECT_TRUE(window.showsText("A square"));
    // A finger can't hover away, so a tooltip opened by a tap has to go by itself.
    window.runFor(5);
    EXPECT_FALSE(window.isShown("tooltip"));

    // Qt times a long press by the wall clock.
    window.press(window.centreOf("button"));
    EXPECT_TRUE(window.runUntil([&] { return window.showsText("Go back"); }, 1e6f));
    window.release();
    // The release that ends a long press must not count as a click, or reading the tooltip would
    // set off the button. The plain tap after it does count.
    EXPECT_EQ(window.item("button").property("clicks").toInt(), 0);
    window.click("button");
    EXPECT_EQ(window.item("button").property("clicks").toInt(), 1);
}

// Rows are matched by "key". Going from 1, 2, 3 to 3, 4, 1 drops row 2, creates row 4, and moves
// rows 3 and 1 with the items they already have.
TEST_F(Controls, ARefillKeepsTheDelegatesOfRowsThatStay) {
    names.setRows({{{"key", 1}, {"name", "a"}}, {{"key", 2}, {"name", "b"}}, {{"key", 3}, {"name", "c"}}});
    window.showQml(R"(Column { Repeater { model: root.controller
        Label { required property int key; required property string name; objectName: "row" + key; text: name } } })",
                   &names);
    // A `QPointer` turns null when its item is deleted, so a new item that happens to get the same
    // address can't pass for the old one.
    const QPointer<QQuickItem> first = &window.item("row1");
    const QPointer<QQuickItem> third = &window.item("row3");

    names.setRows({{{"key", 3}, {"name", "C"}}, {{"key", 4}, {"name", "d"}}, {{"key", 1}, {"name", "a"}}});
    window.settle();
    EXPECT_EQ(&window.item("row1"), first);
    EXPECT_EQ(&window.item("row3"), third);
    // A kept item still takes the new values of its row, here "C" for "c".
    EXPECT_EQ(window.text("row3"), "C");
    EXPECT_FALSE(window.isShown("row2"));
    EXPECT_LT(third->y(), window.item("row4").y());
    EXPECT_LT(window.item("row4").y(), first->y());

    // A key given twice is refused, and so is a role that the model wasn't made with. Neither
    // refusal may touch the rows, so the count stays 3.
    EXPECT_THROW(names.setRows({{{"key", 1}, {"name", "a"}}, {{"key", 1}, {"name", "b"}}}),
                 std::invalid_argument);
    EXPECT_THROW(names.setRows({{{"key", 1}, {"nmae", "a"}}}), std::invalid_argument);
    EXPECT_EQ(names.count(), 3);
}

}  // namespace
}  // namespace Tovrane::Testing

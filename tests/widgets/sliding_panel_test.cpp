/*
 * Drives the sliding panels without a window, stepping their glides by hand. The basic panel is
 * given its page positions, which fall as the pages go on, since the content moves left. The other
 * one works them out from the page widths and the view width, and adds titles, a default page and
 * a sideways layout. The current page changes as soon as it is asked for, while the position
 * follows over the next glides.
 */
#include "widgets/sliding_panel_component.hpp"

#include "core/services/wendrax_manager.hpp"
#include "support/game_test.hpp"

namespace Tovrane::Testing {
namespace {

class SlidingPanels : public GameTest {
protected:
    SlidingPanels() { createServices(); }

    /// Frames of a twentieth of a second until the glide ends; at most ten seconds' worth.
    static int settle(BasicSlidingPanelComponent& panel) {
        int frames = 0;
        // The limit on frames lets a glide that never ends fail a test instead of hanging it.
        for (; panel.isGliding() && frames < 200; ++frames) panel.glide(1.f / 20);
        return frames;
    }
};

TEST_F(SlidingPanels, APageIsReachedByAGlideThatEndsExactlyOnIt) {
    BasicSlidingPanelComponent panel;
    panel.setPagePositions({0, -600, -1200});
    EXPECT_FALSE(panel.showsPrevious());
    EXPECT_TRUE(panel.showsNext());

    panel.displayPage(9);
    // An index outside the pages is brought to the nearest one: 9 becomes 2, and -1 below becomes
    // 0.
    EXPECT_EQ(panel.currentID(), 2);
    panel.glide(1.f / 20);
    EXPECT_FLOAT_EQ(panel.position(), -600) << "half the way in a twentieth of a second";
    EXPECT_GT(settle(panel), 0);
    // Compared exactly, because a glide that only kept halving the distance would come close and
    // never arrive.
    EXPECT_EQ(panel.position(), -1200);
    EXPECT_TRUE(panel.showsPrevious() && !panel.showsNext());

    panel.displayPage(-1);
    EXPECT_EQ(panel.currentID(), 0);
    panel.nextPage();
    panel.nextPage();
    panel.nextPage();
    EXPECT_EQ(panel.currentID(), 2);
}

TEST_F(SlidingPanels, ADragSettlesOnTheNearestPageUnlessItIsAQuickShortSwipeWithABound) {
    struct Case {
        float bound;
        float travel;
        float seconds;
        int page;
    };
    // The pages are 600 apart, so without a bound a drag must pass 300 to change the page: -150
    // stays and -350 moves on. With a bound of 600, -150 in 0.2 seconds is a swipe to the next
    // page, but the same in 0.5 seconds is too slow and -80 is too short. -650 is past the bound,
    // and page 1 at -600 is simply the nearest.
    for (const auto& [bound, travel, seconds, page] : {Case{0, -150, 0.2f, 0},
                                                       {0, -350, 1, 1},
                                                       {0, 400, 0.2f, 0},
                                                       {600, -150, 0.2f, 1},
                                                       {600, -150, 0.5f, 0},
                                                       {600, -80, 0.2f, 0},
                                                       {600, -650, 0.2f, 1}}) {
        BasicSlidingPanelComponent panel;
        panel.fastSwipeThresholdMaxLimit = bound;
        panel.setPagePositions({0, -600, -1200});
        panel.beginDrag();
        panel.drag(travel / 2);
        runFor(seconds);
        // `drag` takes the whole travel since `beginDrag`, not a step. Were they added up, -325
        // and -650 would make -975, which is nearest to page 2.
        panel.drag(travel);
        panel.endDrag();
        EXPECT_EQ(panel.currentID(), page) << travel << " in " << seconds << " with a bound of " << bound;
    }
}

TEST_F(SlidingPanels, ALonePageHasNoArrowEvenAfterAStepBeforeIt) {
    SlidingPanelComponent panel;
    panel.setViewWidth(1000);
    panel.setPages({{.pageTitleText = "Management.Button.Squads", .width = 500}});
    // Called by hand, since no QML engine creates the panel here.
    panel.componentComplete();
    panel.prevButton_Click();
    EXPECT_EQ(panel.currentID(), 0);
    EXPECT_FALSE(panel.showsPrevious() || panel.showsNext());
}

TEST_F(SlidingPanels, TheUprightViewCentresItsPagesAndOpensOnItsDefaultPage) {
    SlidingPanelComponent panel;
    panel.setViewWidth(1000);
    panel.defaultIndex = 1;
    panel.setPages(
        {{.pageTitleText = "Management.Button.Squads", .isAutoWidth = true, .horizontalMargin = 10},
         {.pageTitleText = "Management.Button.Stock", .isAutoWidth = true, .horizontalMargin = 10},
         {.pageTitleText = "", .width = 500}});
    panel.componentComplete();
    EXPECT_EQ(panel.pageDescriptions()[0].width, 900);
    // Each page is centred: (1000 - 900) / 2 = 50 for the wide ones and (1000 - 500) / 2 = 250 for
    // the last. From that goes the distance to the page's start, 1100 for the second and 2200 for
    // the third.
    EXPECT_THAT(panel.pagePositions(), testing::ElementsAre(50, -1050, 250 - 2200));
    EXPECT_EQ(panel.currentID(), 1);

    // Unlike the basic panel, this one ignores an index past the end instead of taking the last
    // page, but -1 still leads to the first.
    panel.displayPage(3);
    EXPECT_EQ(panel.currentID(), 1) << "past the last page nothing happens";
    panel.displayPage(-1);
    EXPECT_EQ(panel.currentID(), 0);
    EXPECT_FALSE(panel.showsPrevious());
    EXPECT_EQ(panel.nextTitle().toStdString(), WendraxManager::Get("Management.Button.Stock"));
    panel.displayPage(1);
    EXPECT_EQ(panel.nextTitle().toStdString(), WendraxManager::Get("Management.Button.Stock"))
        << "an untitled page leaves the title as it was";
    EXPECT_EQ(panel.previousTitle().toStdString(), WendraxManager::Get("Management.Button.Squads"));
    settle(panel);

    panel.setEnabled(false);
    // The panel had settled at -1050, so this is a jump to 0 without a glide.
    EXPECT_EQ(panel.position(), 0);
    EXPECT_FALSE(panel.showsPrevious() || panel.showsNext() || panel.isGliding());
    panel.displayPage(2);
    EXPECT_EQ(panel.currentID(), 1) << "the sideways layout has no pages";

    // Ignored like the call before it, so it is the default index that picks page 1 below.
    panel.displayPage(0);
    panel.setEnabled(true);
    EXPECT_EQ(panel.currentID(), 1) << "upright again, on the default page";
    BasicSlidingPanelComponent::glideAll(1.f / 20);
    // The glide starts from 0, where the sideways layout left the panel, and half of -1050 is
    // -525.
    EXPECT_FLOAT_EQ(panel.position(), -525) << "half the way from the sideways layout";
}

}  // namespace
}  // namespace Tovrane::Testing

#include <QImage>

#include "citymap/city_data.hpp"
#include "citymap/map_files.hpp"
#include "citymap/view/camera_work.hpp"
#include "core/services/wendrax_manager.hpp"
#include "field/scene/event_scene.hpp"
#include "field/units/police_base.hpp"
#include "gameui/management_fixture.hpp"
#include "gameui/management_gestures.hpp"
#include "gameui/map/map_view.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"
#include "incidents/search/search_area.hpp"
#include "screen_support/test_window.hpp"

namespace Tovrane::Testing {
namespace {

using enum TUTORIAL_PHASE;

class TutorialTest : public ManagementFixture, public testing::WithParamInterface<QSize> {
protected:
    TutorialTest() { window.pointer = GetParam() == kPortrait ? Pointer::Finger : Pointer::Mouse; }

    static GameManager& duty() { return *GameManager::instance; }
    static TutorialManager& lesson() { return *TutorialManager::instance; }
    static ReportBase& marker() { return *duty().incidentRows.at(0).related; }

    /// Waits for the phase, which must then be on the screen with a text of its own.
    void reach(TUTORIAL_PHASE phase) {
        if (!window.runUntil([&] { return lesson().state == phase; }, 120)) {
            window.savePicture("tutorial-stuck");
            throw std::runtime_error("Stuck in " + lesson().phaseName().toStdString());
        }
        window.settle();
        const std::string name = lesson().phaseName().toStdString();
        EXPECT_EQ(window.text("tutorial.text"), WendraxManager::Get("tutorial." + name));
        expectNothingHidden();
        window.savePicture("tutorial-" + name);
    }

    QRectF rectOf(const QString& name) const {
        const QQuickItem& item = window.item(name);
        return item.mapRectToScene({0, 0, item.width(), item.height()});
    }

    /// The panel lies over no window, over none of the controls that are always on the screen (the map's
    /// credit among them), and over the first duty's incident. (A search's pin can lie where an upright
    /// screen has no room beside its window.)
    void expectNothingHidden() const {
        if (!window.isShown("tutorial")) return;
        for (const QString name :
             {"incident.window", "duty.lists", "units.tabs", "incidents.header", "placement.hint",
              "placement.return", "duty.clock", "duty.answer", "mapIncident", "mapCredit"}) {
            if (name == "mapIncident" && lesson().searchTutorialEnabled) continue;
            if (window.isShown(name)) {
                EXPECT_FALSE(rectOf("tutorial").intersects(rectOf(name)))
                    << name.toStdString() << " in " << lesson().phaseName().toStdString();
            }
        }
    }

    /// Puts a place of the map behind a point of the window.
    void showAt(Vec2 place, QPointF where) {
        CameraWork& camera = *CameraWork::instance;
        camera.gotoTarget = false;
        const QSize size = GetParam();
        const float perPixel = 2 * camera.zoom.orthographicSize() / static_cast<float>(size.height());
        const Vec2 fromCentre{static_cast<float>(where.x() - size.width() / 2.),
                              static_cast<float>(size.height() / 2. - where.y())};
        camera.setPosition(place - fromCentre * perPixel);
        window.settle();
    }

    void clickWhenShown(const QString& name) {
        if (!window.runUntil([&] { return window.isShown(name); }, 120)) window.savePicture("tutorial-stuck");
        window.settle();
        window.click(name);
    }

    void confirm(std::initializer_list<TUTORIAL_PHASE> phases) {
        for (const TUTORIAL_PHASE phase : phases) {
            reach(phase);
            window.click("tutorial.ok");
        }
    }

    /// Brings a place to a part of the window that no panel covers.
    QPoint bringIntoView(Vec2 place) {
        CameraWork& camera = *CameraWork::instance;
        camera.gotoTarget = false;
        camera.setPosition(place);
        window.settle();
        const QSize size = GetParam();
        const Vec2 offset = (place - camera.position()) *
                            (static_cast<float>(size.height()) / (2 * camera.zoom.orthographicSize()));
        return QPointF(size.width() / 2. + offset.x, size.height() / 2. - offset.y).toPoint();
    }

    /// The point of a marker's zone nearest its centre where the marker shows and no other marker does: a
    /// press there is the marker's own, where markers lie over each other as upright ones often do.
    QPoint visiblePartOf(const QString& zoneName) const {
        const QQuickItem& zone = window.item(zoneName);
        QQuickItem* const marker = zone.parentItem();
        const auto shows = [](QQuickItem* item, QPointF at) {
            bool shown = false;
            return QMetaObject::invokeMethod(item, "shows", Q_RETURN_ARG(bool, shown), Q_ARG(QPointF, at)) &&
                   shown;
        };
        const QRectF area = zone.mapRectToScene(zone.boundingRect());
        std::optional<QPointF> best;
        // Whole pixels, as a press lands on them.
        constexpr double kStep = 2;
        for (double x = std::ceil(area.left()); x <= area.right(); x += kStep) {
            for (double y = std::ceil(area.top()); y <= area.bottom(); y += kStep) {
                const QPointF at(x, y);
                if (best && QLineF(at, area.center()).length() >= QLineF(*best, area.center()).length())
                    continue;
                if (!shows(marker, at)) continue;
                const QList<QQuickItem*> others = marker->parentItem()->childItems();
                if (std::ranges::none_of(others, [&](QQuickItem* other) {
                        return other != marker && other->isVisible() &&
                               other->metaObject()->indexOfMethod("shows(QPointF)") >= 0 && shows(other, at);
                    }))
                    best = at;
            }
        }
        if (!best) throw std::runtime_error(zoneName.toStdString() + " is wholly covered");
        return best->toPoint();
    }

    void select(std::size_t unit) {
        bringIntoView(duty().policeList.at(unit)->position());
        window.click(visiblePartOf(QString("mapUnit%1").arg(unit + 1)));
    }

    void sendToMarker() {
        bringIntoView(marker().position());
        window.doubleClick(visiblePartOf("mapIncident"));
    }

    /// Asks to skip, waits, turns the window both ways, and goes on after all.
    void hesitate(float seconds) {
        window.click("tutorial.skip");
        EXPECT_EQ(window.text("tutorial.skip"), WendraxManager::Get("tutorialPanel.no"));
        window.resize(GetParam().transposed());
        window.runFor(seconds);
        window.resize(GetParam());
        window.click("tutorial.skip");
    }

    /// Until the labels have just been hidden by their flashing.
    void playUntilTheLabelsFlash() {
        openGame(/*withTutorial=*/true);
        confirm({START, INFO_1});
        reach(INFO_2);
        EXPECT_TRUE(window.isShown("tutorial.pointer"));
        window.click("management.deploy");
        reach(SELECT_MOBILE);
        select(0);
        reach(SEND_MOBILE);
        window.doubleClick(bringIntoView(GridTown::crossing(12, 12)));
        confirm({INFO_GO});
        reach(BASES_MOBILE);
        ASSERT_TRUE(window.runUntil([] { return !duty().allDisplayed; }));
    }

    void playUntilTheIncident() {
        playUntilTheLabelsFlash();
        window.click("tutorial.ok");
        reach(DEPLOY_MOBILE);
        window.runFor(2);
        EXPECT_FALSE(duty().allDisplayed) << "the labels stop as they are";
        window.click("duty.start");
        reach(WAIT);
        hesitate(4);  // the incident comes in meanwhile
        reach(REPORT);
        EXPECT_TRUE(window.isShown("tutorial.ok")) << "a no leaves OK shown until a phase hides it";
    }

    static bool okShown() { return lesson().property("okShown").toBool(); }

    static std::size_t unitOf(std::string_view service) {
        const auto& units = duty().policeList;
        return std::ranges::find(units, service, [](const auto& unit) { return unit->squad->service(); }) -
               units.begin();
    }

    TestWindow window{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(In, TutorialTest, testing::Values(kLandscape, kPortrait),
                         [](const auto& info) { return info.param == kPortrait ? "Portrait" : "Landscape"; });

TEST_P(TutorialTest, TheFirstDutyIsTaughtFromStartToFinish) {
    playUntilTheIncident();
    window.click("duty.newReport");
    window.settle();
    EXPECT_FALSE(window.isShown("tutorial"));
    EXPECT_TRUE(window.isShown("incident.ignore"));
    EXPECT_FALSE(window.isShown("tutorial.waitPointer"));
    // Opened again while it is open, the window shows what the lesson wants pressed in it.
    duty().showReportPanel(marker().reportInstance);
    reach(SENDUNIT_MOBILE);
    EXPECT_FALSE(window.isShown("incident.ignore"));
    EXPECT_TRUE(window.isShown("tutorial.waitPointer"));
    window.click("incident.wait");
    window.settle();
    EXPECT_FALSE(window.isShown("tutorial.waitPointer"));
    duty().policeList.at(unitOf("fire"))->GoToReport(marker());
    reach(SENTWRONG);
    // With the units listed, the pin that the lesson points at lies where the panel would be.
    const QString unitsTab = GetParam() == kPortrait ? "duty.lists.1" : "units.tabs.0";
    window.click(unitsTab);
    showAt(marker().position(), rectOf("tutorial").center());
    expectNothingHidden();
    window.savePicture("tutorial-pin-behind-panel");
    window.click(unitsTab);
    select(0);
    sendToMarker();
    reach(SENTOK);
    confirm({SHOWONSITE, SHOWONSITE2_MOBILE});
    if (window.isShown("incident.close")) window.click("incident.close");

    reach(CALL);
    ASSERT_TRUE(window.runUntil([&] { return wasLogged("Call Failed to answer"); }));
    clickWhenShown("duty.answer");
    reach(CONVERSATION);
    EXPECT_EQ(duty().timeSpeed, GameSpeed::kPaused);
    // Whatever has moved the clock meanwhile, OK gives the call its own pace.
    duty().SetTimeSpeedMx(GameSpeed::kNormal, false);
    window.click("tutorial.ok");
    EXPECT_EQ(duty().timeSpeed, GameSpeed::kSlow);
    for (const char* answer : {"answer_where", "answer_how", "answer_keep"}) clickWhenShown(answer);
    clickWhenShown("incident.wait");
    reach(DECISION);
    ReportBase& call = *duty().reportList.back();
    duty().showReportPanel(call.reportInstance);
    window.settle();
    expectNothingHidden();
    window.savePicture("tutorial-DECISION-window");
    window.click("incident.close");
    // A unit that is merely there decides nothing.
    call.reportInstance->eventScene->addSquad(duty().policeList.at(unitOf("medical"))->squad);
    window.runFor(1);
    EXPECT_EQ(lesson().state, DECISION);
    duty().policeList.at(0)->GoToReport(call);
    confirm({CARRYON});

    EXPECT_FALSE(lesson().isRolling() || window.isShown("tutorial"));
    EXPECT_FALSE(Engine::prefs().getSwitch("showTutorial", true));
    EXPECT_TRUE(window.isShown("achievementNotice"));
}

// A map marker is drawn larger or smaller with the zoom, and its zone with it: the ring lies just around the
// zone as it is drawn.
TEST_P(TutorialTest, TheRingLiesAroundAPinAtTheClosestAndTheFarthestZoom) {
    playUntilTheIncident();
    window.click("duty.newReport");
    duty().showReportPanel(marker().reportInstance);
    reach(SENDUNIT_MOBILE);
    bringIntoView(marker().position());
    const auto onScreen = [&](const QString& name) {
        const QQuickItem& item = window.item(name);
        return item.mapRectToScene(item.boundingRect());
    };
    constexpr double kRingGap = 4;  // canvas units around the target
    for (const int notches : {20, -20}) {
        MapView::instance->turnWheel(notches);
        window.runFor(0.5f);
        const QRectF zone = onScreen("mapIncident");
        const double gap = kRingGap * window.canvasScale();
        const QRectF ring = onScreen("tutorial.pointer");
        EXPECT_NEAR(ring.left(), zone.left() - gap, 1) << notches;
        EXPECT_NEAR(ring.top(), zone.top() - gap, 1) << notches;
        EXPECT_NEAR(ring.right(), zone.right() + gap, 1) << notches;
        EXPECT_NEAR(ring.bottom(), zone.bottom() + gap, 1) << notches;
    }
}

TEST_P(TutorialTest, SkipKeepsItsPlaceWhenOkIsHiddenAndANoLeavesOkShown) {
    openGame(/*withTutorial=*/true);
    reach(START);
    const QPoint skip = window.centreOf("tutorial.skip");
    const QPoint ok = window.centreOf("tutorial.ok");
    EXPECT_EQ(window.text("tutorial.skip"), WendraxManager::Get("tutorialPanel.skip"));
    confirm({START, INFO_1});
    reach(INFO_2);
    ASSERT_FALSE(window.isShown("tutorial.ok"));
    const QPoint skipNow = window.centreOf("tutorial.skip");
    EXPECT_EQ(skipNow.x(), skip.x());
    window.click(QPoint(ok.x(), skipNow.y()));
    window.settle();
    EXPECT_EQ(lesson().state, INFO_2);

    window.click("tutorial.skip");
    reach(SURESKIP);
    EXPECT_EQ(window.text("tutorial.skip"), WendraxManager::Get("tutorialPanel.no"));
    EXPECT_EQ(window.centreOf("tutorial.ok").x(), ok.x());
    window.click("tutorial.skip");
    reach(INFO_2);
    EXPECT_EQ(window.text("tutorial.skip"), WendraxManager::Get("tutorialPanel.skip"));
    EXPECT_TRUE(window.isShown("tutorial.ok"));
    window.click("tutorial.ok");
    window.settle();
    EXPECT_EQ(lesson().state, INFO_2);
}

TEST_P(TutorialTest, APlayerWhoIgnoresTheTextsIsNotLeftBehindAndCanSkipInACall) {
    playUntilTheIncident();
    duty().policeList.at(0)->GoToReport(marker());
    duty().chooseTimeSpeed(GameSpeed::kFastest);
    clickWhenShown("duty.answer");
    reach(CONVERSATION);
    window.click("tutorial.skip");
    confirm({SURESKIP});
    EXPECT_FALSE(lesson().isRolling() || Preferences::showTutorial);
    // Leaving the lesson leaves the clock alone; the call goes on, and the next answer slows it as any call.
    EXPECT_EQ(duty().timeSpeed, GameSpeed::kPaused);
    clickWhenShown("answer_where");
    EXPECT_EQ(duty().timeSpeed, GameSpeed::kSlow);
}

TEST_P(TutorialTest, APhaseLeavesThePanelAndOkAsTheyAreUnlessItNamesThem) {
    playUntilTheIncident();
    window.click("duty.newReport");
    ASSERT_FALSE(window.isShown("tutorial"));
    EXPECT_TRUE(okShown());
    // Taken at the arrival: a window that opens by itself may move the lesson on in the same frame.
    std::optional<std::pair<bool, bool>> panelAndOkOnSite;
    const QObject context;
    QObject::connect(&lesson(), &TutorialManager::changed, &context, [&] {
        if (lesson().state == SHOWONSITE && !panelAndOkOnSite)
            panelAndOkOnSite = {lesson().property("panelShown").toBool(), okShown()};
    });
    duty().policeList.at(0)->GoToReport(marker());
    ASSERT_TRUE(window.runUntil([&] { return panelAndOkOnSite.has_value(); }));
    // The arrival asks for OK, on a panel that the opening has put away.
    EXPECT_EQ(panelAndOkOnSite, std::pair(false, true));
}

// A wide window opens the incident's window again when the unit arrives, and answering a call replaces the
// window that is open: neither is the player closing it, which would lead past the call.
TEST_P(TutorialTest, AWindowThatOpensAgainOrGivesWayToTheCallIsNotClosed) {
    playUntilTheIncident();
    window.click("duty.newReport");
    const std::shared_ptr<ReportInstance> incident = marker().reportInstance;
    duty().showReportPanel(incident);
    reach(SENDUNIT_MOBILE);
    duty().policeList.at(0)->GoToReport(marker());
    reach(SENTOK);
    ASSERT_TRUE(window.runUntil([] { return lesson().state != SENTOK; }));
    EXPECT_EQ(lesson().state, SHOWONSITE);
    EXPECT_TRUE(window.isShown("incident.window"));
    confirm({SHOWONSITE, SHOWONSITE2_MOBILE});
    window.click("incident.close");
    reach(CALL);

    duty().showReportPanel(incident);
    clickWhenShown("duty.answer");
    reach(CONVERSATION);
}

// Nor is a window that closes because its incident is over: the call still rings and is still taught.
TEST_P(TutorialTest, AWindowThatClosesWithItsResolvedIncidentDoesNotSkipTheCall) {
    playUntilTheIncident();
    const std::shared_ptr<ReportInstance> incident = marker().reportInstance;
    duty().policeList.at(0)->GoToReport(marker());
    reach(SHOWONSITE);
    // Held, so that the crew is still at work once the call lesson has begun.
    duty().chooseTimeSpeed(GameSpeed::kPaused);
    window.click("tutorial.ok");
    reach(SHOWONSITE2_MOBILE);
    duty().showReportPanel(incident);
    clickWhenShown("incident.close");
    reach(CALL);
    duty().showReportPanel(incident);
    window.settle();
    ASSERT_TRUE(incident->isWindowShown());
    duty().chooseTimeSpeed(GameSpeed::kFastest);
    ASSERT_TRUE(window.runUntil([&] { return !incident->marker(); }));
    EXPECT_EQ(lesson().state, CALL);
    duty().chooseTimeSpeed(GameSpeed::kNormal);
    clickWhenShown("duty.answer");
    reach(CONVERSATION);
}

// Its place is drawn at random, and can lie so far north that the map cannot be dragged to bring it out from
// under the top bar.
TEST_P(TutorialTest, APinThatTheLessonPointsAtIsBroughtOutFromUnderTheTopBar) {
    playUntilTheIncident();
    window.click("duty.newReport");
    duty().showReportPanel(marker().reportInstance);
    reach(SENDUNIT_MOBILE);
    CameraWork& camera = *CameraWork::instance;
    camera.gotoTarget = false;
    camera.setPosition({marker().position().x, CameraWork::MAX_Y});
    window.settle();
    const float perPixel = 2 * camera.zoom.orthographicSize() / static_cast<float>(GetParam().height());
    const auto pixelsAboveTheClock =
        static_cast<float>(rectOf("mapIncident").bottom() - rectOf("duty.clock").center().y());
    marker().setPosition(marker().position() + Vec2{0, pixelsAboveTheClock * perPixel});
    window.settle();
    ASSERT_LT(rectOf("mapIncident").center().y(), rectOf("duty.clock").bottom()) << "under the top bar";

    duty().policeList.at(unitOf("fire"))->GoToReport(marker());
    reach(SENTWRONG);
    const QRectF ring = rectOf("tutorial.pointer");
    EXPECT_GE(ring.top(), rectOf("duty.clock").bottom());
    EXPECT_TRUE(QRectF(QPointF(), GetParam()).contains(ring));
    window.runFor(1);
    EXPECT_TRUE(rectOf("tutorial.pointer").intersects(ring)) << "the map stays where the lesson moved it";

    duty().policeList.at(unitOf("police"))->GoToReport(marker());
    reach(SENTOK);
    window.runFor(1);
    EXPECT_GE(rectOf("mapIncident").top(), rectOf("duty.clock").bottom())
        << "the route is watched to its end";
}

// A city's first unit can stand well beyond the part of the map that the duty opens on.
TEST_P(TutorialTest, TheUnitThatTheLessonPointsAtIsBroughtOntoTheScreen) {
    openGame(/*withTutorial=*/true);
    confirm({START, INFO_1});
    reach(INFO_2);
    window.click("management.deploy");
    reach(SELECT_MOBILE);
    window.click("tutorial.skip");
    const QSize size = GetParam();
    showAt(duty().policeList.at(0)->position(), QPointF(size.width() / 2., -size.height() / 2.));
    ASSERT_FALSE(QRectF(QPointF(), size).intersects(rectOf("mapUnit1"))) << "on the screen";
    window.click("tutorial.skip");
    reach(SELECT_MOBILE);
    window.runFor(1);
    const QRectF ring = rectOf("tutorial.pointer");
    EXPECT_TRUE(window.isShown("tutorial.pointer"));
    EXPECT_GE(ring.top(), rectOf("duty.clock").bottom());
    EXPECT_TRUE(QRectF(QPointF(), size).contains(ring));
}

TEST_P(TutorialTest, TheLessonsCallRingsEvenWhenTheLessonIsSkippedBeforeIt) {
    playUntilTheIncident();
    duty().policeList.at(0)->GoToReport(marker());
    duty().chooseTimeSpeed(GameSpeed::kFastest);
    ASSERT_TRUE(window.runUntil([] { return lesson().state == CALL; }));
    window.click("tutorial.skip");
    window.click("tutorial.ok");
    ASSERT_FALSE(lesson().isRolling());
    EXPECT_TRUE(window.runUntil([&] { return window.isShown("duty.answer"); }, 5));
}

TEST_P(TutorialTest, TheLessonsIncidentComesEvenWhenTheLessonIsSkippedBeforeIt) {
    playUntilTheLabelsFlash();
    window.click("tutorial.ok");
    reach(DEPLOY_MOBILE);
    window.click("duty.start");
    reach(WAIT);
    window.click("tutorial.skip");
    window.click("tutorial.ok");
    ASSERT_FALSE(lesson().isRolling());
    EXPECT_TRUE(window.runUntil([&] { return wasLogged("Tutorial report added"); }, 5));
}

// Upright, the panel lies between the bars along the top and a window that fills the rest of the screen.
TEST_P(TutorialTest, TheLessonsCallRingsOverAWindowThatTheLessonLeftOpen) {
    // With a credit for the map's data, which the window pushes towards the middle, where the panel stands.
    QImage picture(256, 256, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.setText("Copyright", "Practice map: these are not the real streets");
    playUntilTheIncident();
    ASSERT_TRUE(picture.save(toQt((mapsFolder() / "credited.png").string())));
    CityData::instance->bcg = Texture{mapsFolder() / "credited.png", 256, 256};
    duty().policeList.at(0)->GoToReport(marker());
    duty().chooseTimeSpeed(GameSpeed::kFastest);
    ASSERT_TRUE(window.runUntil([] { return lesson().state == CALL; }));
    duty().chooseTimeSpeed(GameSpeed::kNormal);
    duty().showReportPanel(duty().addReportByID("rep_loud_party"));
    ASSERT_TRUE(window.runUntil([&] { return window.isShown("duty.answer"); }, 5));
    window.settle();
    ASSERT_TRUE(window.isShown("tutorial") && window.isShown("incident.window"));
    expectNothingHidden();
    window.savePicture("tutorial-CALL-over-window");
    // On a short screen the window takes all that the panel leaves.
    window.resize(GetParam() == kPortrait ? QSize(750, 1100) : QSize(1280, 600));
    window.settle();
    expectNothingHidden();
    EXPECT_TRUE(window.isShown("incident.close"));
    window.savePicture("tutorial-CALL-over-window-short");
}

TEST_P(TutorialTest, ASkipWhileTheLabelsFlashLeavesThemShown) {
    playUntilTheLabelsFlash();
    window.click("tutorial.skip");
    window.click("tutorial.ok");
    window.runFor(2);
    EXPECT_FALSE(lesson().isRolling());
    EXPECT_TRUE(duty().allDisplayed);
}

TEST_P(TutorialTest, ThePanelLeavesTheBuildingsMapItsWayBack) {
    openGame(/*withTutorial=*/true);
    reach(START);
    openStock(window, Stock::Panel::Buildings);
    window.click("management.viewMap");
    window.settle();
    expectNothingHidden();
    window.savePicture("tutorial-buildings-map");
    window.click("placement.return");
    EXPECT_FALSE(window.isShown("placement"));
}

TEST_P(TutorialTest, TheSecondDutyTeachesTheSearch) {
    openGame();
    game().globalStatistics.dutiesDone = 1;
    clickWhenShown("management.deploy");
    clickWhenShown("duty.start");
    confirm({START_SEARCH});
    reach(SEND_UNIT_TO_MARKER);
    const Ref<ReportBase> search = &marker();
    duty().chooseTimeSpeed(GameSpeed::kFastest);
    duty().policeList.at(0)->GoToReport(*search);
    reach(AUTO_SEARCH);
    // Opened by the lesson, the search still waits behind the new-incident button. (In a landscape window the
    // unit's arrival opens it as well, as the player's own opening.)
    if (GetParam() == kPortrait) {
        EXPECT_EQ(std::ranges::count(duty().queuedReportsList, search->reportInstance), 1);
    }
    confirm({AUTO_SEARCH, MANUAL_SEARCH});
    window.click("incident.close");
    reach(SELECT_UNIT_TO_SEARCH);
    select(1);
    reach(SEND_UNIT_TO_SEARCH);

    const auto nextSector = [&] {
        return (*std::ranges::find_if(search->searchCells, [](const auto& cell) { return cell->isActive(); }))
            ->position();
    };
    window.doubleClick(bringIntoView(nextSector()));
    confirm({STAY});
    ASSERT_TRUE(window.runUntil([] { return lesson().state == NOTFOUND; }));
    duty().policeList.at(1)->GoToPoint(nextSector());
    confirm({FOUND});
    EXPECT_FALSE(lesson().isRolling());
    EXPECT_TRUE(Engine::prefs().getSwitch("searchTutorialCompleted"));
}

TEST_P(TutorialTest, ALessonEndsWithItsDutyAndComesBackNextTime) {
    playUntilTheIncident();
    duty().endDuty();
    window.settle();
    EXPECT_TRUE(lesson().canStartDeployment());
    EXPECT_TRUE(Preferences::showTutorial);
}

}  // namespace
}  // namespace Tovrane::Testing

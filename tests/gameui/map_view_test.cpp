#include "gameui/map/map_view.hpp"

#include <QImage>

#include "citymap/city_data.hpp"
#include "citymap/map_files.hpp"
#include "citymap/road_script.hpp"
#include "citymap/view/camera_work.hpp"
#include "core/duty/screens/reinforcements.hpp"
#include "core/model/police_squad.hpp"
#include "core/services/preferences.hpp"
#include "core/services/preferences_edit.hpp"
#include "field/units/object_base.hpp"
#include "incidents/events/scenario_event_behaviour.hpp"
#include "incidents/reports_generator.hpp"
#include "screen_support/test_window.hpp"
#include "support/duty_test.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane::Testing {
namespace {

using GridTown::crossing;

const QColor kPoliceBlue("#4c9aff");

class MapViewTest : public DutyTest, public testing::WithParamInterface<Pointer> {
protected:
    MapViewTest() {
        addBuildings();
        startEmptyDuty();
        duty().chooseTimeSpeed(GameSpeed::kPaused);
        window.show("GameUi/CityMapView", &Engine::scene().create<MapView>());
        window.pointer = GetParam();
    }

    static CameraWork& camera() { return *CameraWork::instance; }

    /// Worked out from the camera alone, so that it checks where the view puts things.
    static QPoint pixelOf(Vec2 point) {
        const float unit = kLandscape.height() / (2 * camera().zoom.orthographicSize());
        const Vec2 offset = (point - camera().position()) * unit;
        return QPointF(kLandscape.width() / 2. + offset.x, kLandscape.height() / 2. - offset.y).toPoint();
    }

    static Vec2 goalOf(PoliceBase& unit) { return unit.Follower()->routeLine()->lineEnding; }

    Ref<PoliceBase> addCar() {
        auto car = addUnit("ve_polcar", crossing(12, 12));
        window.settle();
        return car;
    }

    TestWindow window;
};

INSTANTIATE_TEST_SUITE_P(By, MapViewTest, testing::Values(Pointer::Mouse, Pointer::Finger),
                         [](const auto& info) { return info.param == Pointer::Mouse ? "Mouse" : "Finger"; });

TEST_P(MapViewTest, ADragKeepsThePlaceUnderThePointerAndPinchAndWheelZoom) {
    const Vec2 place = crossing(14, 14);
    window.drag(pixelOf(place), {900, 500});
    EXPECT_LE((pixelOf(place) - QPoint(900, 500)).manhattanLength(), 2);

    if (GetParam() == Pointer::Mouse) {
        window.wheel({640, 360}, 20);
    } else {
        window.pinch({640, 360}, 100, 500);
    }
    EXPECT_EQ(camera().zoom.orthographicSize(), 20);
    window.settle();
    EXPECT_EQ(MapView::instance->halfHeight(), 20);
}

TEST_P(MapViewTest, ADoubleClickSendsTheSelectedUnitAndTwoSlowClicksDoNot) {
    const auto car = addCar();
    window.click("mapUnit1");
    ASSERT_EQ(duty().SelectedPoliceTeam, car);

    window.click(pixelOf(crossing(20, 12)));
    window.runFor(0.6f);
    window.click(pixelOf(crossing(20, 12)));
    EXPECT_EQ(car->behaviour.behaviourState, &car->behaviour.statePatrol);

    window.runFor(0.6f);
    window.doubleClick(pixelOf(crossing(20, 12)));
    EXPECT_LT(distance(goalOf(*car), crossing(20, 12)), 0.2f);
    EXPECT_EQ(window.grab().pixelColor(pixelOf(crossing(17, 12))), kPoliceBlue)
        << "its route lies on the street";
}

TEST_P(MapViewTest, ADragFromAUnitPreviewsItsRouteAndSendsItToTheIncidentUnderThePointer) {
    const auto party = addIncident("rep_loud_party", crossing(20, 12));
    const auto car = addCar();
    const Vec2 cameraAt = camera().position();

    window.press(window.centreOf("mapUnit1"));
    window.moveTo(window.centreOf("mapIncident"));
    window.runFor(1);
    EXPECT_TRUE(car->input.previewLine());
    window.savePicture("map-drag");
    window.release();

    EXPECT_EQ(car->behaviour.targetReport, party->marker());
    EXPECT_FALSE(car->input.previewLine());
    EXPECT_EQ(camera().position(), cameraAt);
}

TEST_P(MapViewTest, AUnitDroppedOnABuildingDrivesThere) {
    const auto car = addCar();
    window.drag(window.centreOf("mapUnit1"), pixelOf(crossing(8, 8)) + QPoint(12, 12));
    EXPECT_LT(distance(goalOf(*car), crossing(8, 8)), 0.2f);
}

TEST_P(MapViewTest, EachOfTheUnitsParkedOnOneSpotCanBePicked) {
    const Ref<PoliceBase> cars[]{addCar(), addCar(), addCar()};
    for (const auto& car : cars) {
        window.click("mapUnit" + QString::number(car->squad->squadNo));
        EXPECT_EQ(duty().SelectedPoliceTeam, car);
    }
}

TEST_P(MapViewTest, AUnitThatLeavesTheMapInMidDragEndsTheDrag) {
    const auto car = addCar();
    window.press(window.centreOf("mapUnit1"));
    window.moveTo(pixelOf(crossing(20, 12)));
    window.runFor(1);
    duty().removeReinforcement(car);
    window.settle();
    window.release();
    EXPECT_FALSE(window.isShown("mapUnit1"));
    EXPECT_TRUE(MapBase::instance->OtherNode->childObjects().empty());
}

TEST_P(MapViewTest, AClickOnAPinOpensItsIncident) {
    const auto party = addIncident("rep_loud_party", crossing(20, 12));
    window.settle();
    window.click("mapIncident");
    window.runFor(0.6f);
    EXPECT_EQ(duty().DisplayedReport, party);
}

// On the duty screen Tab only selects the next unit. It leaves the keyboard's focus on the map, so a click
// just before it still opens its incident, and Space after it is still the game's.
TEST_P(MapViewTest, TabSelectsTheNextUnitAndLeavesTheFocusWhereItIs) {
    window.showQml("Button { objectName: 'panelButton'; text: 'Go' }");
    const auto party = addIncident("rep_loud_party", crossing(20, 12));
    const Ref<PoliceBase> cars[]{addCar(), addCar()};
    window.click("mapUnit" + QString::number(cars[0]->squad->squadNo));
    window.click("mapIncident");
    window.pressKey(Qt::Key_Tab);
    EXPECT_FALSE(window.item("panelButton").hasActiveFocus());
    EXPECT_EQ(duty().SelectedPoliceTeam, cars[1]);
    window.runFor(0.6f);
    EXPECT_EQ(duty().DisplayedReport, party);

    window.pressKey(Qt::Key_Backtab);
    EXPECT_EQ(duty().SelectedPoliceTeam, cars[0]);
    window.pressKey(Qt::Key_Space);
    EXPECT_FALSE(duty().allDisplayed);
    EXPECT_FALSE(window.item("panelButton").hasActiveFocus());
}

// Between duties the screens are worked with the keyboard as anywhere.
TEST_P(MapViewTest, AwayFromTheDutyTabMovesTheFocus) {
    window.showQml("Button { objectName: 'panelButton'; text: 'Go' }");
    duty().shownScreen = GameManager::Screen::Management;
    window.pressKey(Qt::Key_Tab);
    EXPECT_TRUE(window.item("panelButton").hasActiveFocus());
}

TEST_P(MapViewTest, OneClickPlacesAReinforcementThatWasJustChosenOnAPanel) {
    struct Offer : Reinforcements {
        bool checkReinforceHandler() const override { return chosen; }
        bool canSendReinforcement(const ReportInstance* /*targetRep*/) override { return !(asked = true); }
        bool chosen = false;
        bool asked = false;
    } offer;
    window.showQml("Panel { objectName: 'offer'; width: 200; height: 200 }");
    window.click(QPoint(600, 300));
    window.click("offer");
    offer.chosen = true;
    window.runFor(2);
    window.click(QPoint(600, 300));
    EXPECT_TRUE(offer.asked);
}

class MapLookTest : public MapViewTest {};
INSTANTIATE_TEST_SUITE_P(By, MapLookTest, testing::Values(Pointer::Mouse),
                         [](const auto&) { return "Mouse"; });

TEST_P(MapLookTest, ThePictureCoversExactlyTheCitysBoxAtEveryZoom) {
    QImage picture(2048, 2048, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (int pixel = 0; pixel < 1024 * 1024; ++pixel)
        picture.setPixel(1024 + pixel % 1024, pixel / 1024, 0xff00ff00);
    picture.save(toQt((mapsFolder() / "northEastGreen.png").string()));
    CityData::instance->bcg = Texture{mapsFolder() / "northEastGreen.png", 2048, 2048};

    for (const int notches : {-20, 20}) {
        window.wheel({640, 360}, notches);
        const QImage shown = window.grab();
        const QPoint middle = pixelOf({99, 100});
        EXPECT_EQ(shown.pixelColor(middle + QPoint(3, -3)), Qt::green) << notches;
        EXPECT_EQ(shown.pixelColor(middle + QPoint(-3, -3)), Qt::red) << notches;
        EXPECT_EQ(shown.pixelColor(middle + QPoint(3, 3)), Qt::red) << notches;
    }
}

// On the screen they grow as the camera comes closer and shrink as it goes away, yet less than the map does.
TEST_P(MapLookTest, MarkersKeepTheirSizeInTheWorldFromTheClosestToTheFarthestZoom) {
    for (const int column : {15, 17}) addIncident("rep_loud_party", crossing(column, 14));
    addCar();
    addUnit("ve_medvan", crossing(16, 13));
    window.settle();
    const auto widthOnScreen = [&] {
        const QQuickItem& pin = window.item("mapIncident");
        return pin.mapRectToScene(pin.boundingRect()).width();
    };
    const double atFifty = widthOnScreen();
    for (const auto& [notches, name, share] :
         {std::tuple{20, "map-closest", 1.75}, std::tuple{-20, "map-farthest", 0.8125}}) {
        window.wheel({640, 360}, notches);
        window.settle();
        EXPECT_NEAR(widthOnScreen() / atFifty, share, 0.01) << name;
        window.savePicture(name);
    }
    PreferencesEdit::instance->scaleMode = ScaleHelper::SCALE::BIG;
    window.settle();
    EXPECT_NEAR(widthOnScreen() / atFifty, 0.8125 * 1.8 / 1.4, 0.01) << "the size option still counts";
    PreferencesEdit::instance->scaleMode = ScaleHelper::SCALE::MEDIUM;

    window.resize(kPortrait);
    for (const auto& [notches, name] : {std::pair{20, "map-closest"}, std::pair{-20, "map-farthest"}}) {
        window.wheel({375, 667}, notches);
        window.settle();
        window.savePicture(name);
    }
}

// A turn keeps the markers' scale, and no window's shape changes it: a taller canvas shows more of the map.
TEST_P(MapLookTest, AMarkerIsAsLargeInTheWorldInWindowsOfEveryShape) {
    addIncident("rep_loud_party", crossing(16, 14));
    const auto widthInTheWorld = [&](QSize size) {
        window.resize(size);
        const QQuickItem& pin = window.item("mapIncident");
        const double unit = size.height() / (2 * MapView::instance->halfHeight());
        return pin.mapRectToScene(pin.boundingRect()).width() / unit;
    };
    const double plain = widthInTheWorld(kLandscape);
    for (const QSize size : {QSize(1280, 960), kPortrait, QSize(750, 1624)}) {
        EXPECT_NEAR(widthInTheWorld(size) / plain, 1, 0.01) << size.width() << " x " << size.height();
    }
}

TEST_P(MapLookTest, ARouteStaysOnItsStreetWhenThePausedMapIsDraggedOrZoomed) {
    const auto car = addCar();
    window.click("mapUnit1");
    window.doubleClick(pixelOf(crossing(20, 12)));
    const Vec2 cameraAt = camera().position();

    window.drag(pixelOf(crossing(18, 12)), pixelOf(crossing(18, 12)) - QPoint(150, 80));
    window.settle();
    EXPECT_NE(camera().position(), cameraAt);
    EXPECT_EQ(window.grab().pixelColor(pixelOf(crossing(17, 12))), kPoliceBlue);

    for (const int notches : {4, -6}) {
        const float zoom = camera().Zlevel;
        window.wheel(pixelOf(crossing(17, 12)), notches);
        window.settle();
        EXPECT_NE(camera().Zlevel, zoom);
        EXPECT_EQ(window.grab().pixelColor(pixelOf(crossing(17, 12))), kPoliceBlue) << notches;
    }
}

TEST_P(MapLookTest, ASearchShowsItsSectorsButNotWhatItHidesAndNothingStaysAfterTheDuty) {
    const auto marker = duty().addReportByID("rep_missingchild");
    Preferences::showTexts = true;
    addCar()->visual.SetText("On our way.", 10);
    duty().selectSearch(duty().incidentRows.front().related);
    window.runFor(3);
    EXPECT_EQ(duty().reportList.size(), 2U);
    EXPECT_EQ(MapView::instance->incidents()->count(), 1);
    EXPECT_TRUE(window.isShown("mapSector"));
    EXPECT_TRUE(window.showsText("On our way."));
    window.savePictures("map-search");

    settle();
    window.settle();
    for (const char* name : {"mapSector", "mapIncident", "mapUnit1"})
        EXPECT_FALSE(window.isShown(name)) << name;
    EXPECT_TRUE(window.isShown("mapBuilding"));
}

TEST_P(MapLookTest, AnEventsEffectsShowUntilTheirIncidentOrTheDutyIsOver) {
    ScenarioEventBehaviour& stage = *ScenarioEventBehaviour::instance;
    using enum MapEffect::Kind;
    for (int column = 11; const auto kind : {March, Riot, Blaze, Festival}) {
        stage.effects.push_back({kind, addIncident("rep_loud_party", crossing(column += 3, 12))->marker()});
    }
    stage.snowing = true;
    window.runFor(3);
    stage.exploded.raise(crossing(8, 12));
    window.step(5);
    EXPECT_TRUE(window.isShown("mapBlast") && window.isShown("mapSnow"));
    window.savePicture("map-effects");

    duty().destroyReportWithoutStats(stage.effects.front().marker->reportInstance);
    window.runFor(2);
    EXPECT_EQ(MapView::instance->effects()->count(), 3);
    settle();
    window.settle();
    for (const char* name : {"mapEffect", "mapBlast", "mapSnow"}) EXPECT_FALSE(window.isShown(name)) << name;
}

}  // namespace
}  // namespace Tovrane::Testing

#include "gameui/map/map_view.hpp"

#include <QImage>

#include "citymap/city_data.hpp"
#include "citymap/map_files.hpp"
#include "citymap/road_script.hpp"
#include "citymap/view/camera_work.hpp"
#include "citymap/view/city_imput.hpp"
#include "core/duty/screens/reinforcements.hpp"
#include "core/model/police_squad.hpp"
#include "core/services/preferences.hpp"
#include "core/services/preferences_edit.hpp"
#include "field/units/object_base.hpp"
#include "field/units/visual_utils.hpp"
#include "incidents/events/scenario_event_behaviour.hpp"
#include "incidents/reports_generator.hpp"
#include "screen_support/test_window.hpp"
#include "support/duty_test.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane::Testing {
namespace {

using GridTown::crossing;

const QColor kPoliceBlue("#4c9aff");

/// A reinforcement offer that says whether the map asked to place it.
struct ChosenOffer : Reinforcements {
    bool checkReinforceHandler() const override { return chosen; }
    bool canSendReinforcement(const ReportInstance* /*targetRep*/) override { return !(asked = true); }
    bool chosen = false;
    bool asked = false;
};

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

// Hiding the badges takes only the building's pin away: the building still takes a unit.
TEST_P(MapViewTest, WithTheBadgesHiddenABuildingStillTakesAUnit) {
    const auto car = addCar();
    duty().showAll();
    window.settle();
    ASSERT_TRUE(window.isShown("mapBuilding"));
    window.drag(window.centreOf("mapUnit1"), pixelOf(crossing(8, 8)));
    EXPECT_LT(distance(goalOf(*car), crossing(8, 8)), 0.2f);
    window.savePicture("map-badges-hidden");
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
    ChosenOffer offer;
    window.showQml("Panel { objectName: 'offer'; width: 200; height: 200 }");
    window.click(QPoint(600, 300));
    window.click("offer");
    offer.chosen = true;
    window.runFor(2);
    window.click(QPoint(600, 300));
    EXPECT_TRUE(offer.asked);
}

// A finger lifted from a pin hovers nowhere: the offer chosen next, on a panel, still counts as the first
// tap.
TEST_P(MapViewTest, OneTapPlacesAReinforcementChosenOnAPanelJustAfterAPin) {
    ChosenOffer offer;
    addIncident("rep_loud_party", crossing(20, 12));
    window.showQml("Panel { objectName: 'offer'; width: 200; height: 200 }");
    window.settle();
    window.click("mapIncident");
    window.runFor(1);
    window.click("offer");
    offer.chosen = true;
    window.runFor(2);
    window.click(QPoint(600, 300));
    EXPECT_TRUE(offer.asked);
}

// A finger lifted from a pin hovers nowhere; its next press, on a panel, is still over the panel.
TEST_P(MapViewTest, APressOnAPanelJustAfterAPinIsOverThePanel) {
    const auto party = addIncident("rep_loud_party", crossing(20, 12));
    window.showQml("Panel { objectName: 'offer'; width: 200; height: 200 }");
    window.settle();
    window.click("mapIncident");
    window.click("offer");
    EXPECT_TRUE(CityImput::instance->interfaceInTheWay());
    window.runFor(0.6f);
    EXPECT_FALSE(duty().DisplayedReport);

    window.click("mapIncident");
    window.runFor(0.6f);
    EXPECT_EQ(duty().DisplayedReport, party);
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

// Canvas units on the screen to one unit of a marker's own, given by the name of its zone.
double scaleOf(const TestWindow& window, const QString& zone) {
    const QQuickItem& marker = *window.item(zone).parentItem();
    return marker.mapRectToScene(QRectF(0, 0, 1, 1)).width() / window.canvasScale();
}

double shortSideOf(const TestWindow& window, const QString& zone) {
    const QQuickItem& item = window.item(zone);
    const QRectF place = item.mapRectToScene(item.boundingRect());
    return std::min(place.width(), place.height()) / window.canvasScale();
}

// The size in canvas units at which a label's text is drawn.
double textSizeOf(const TestWindow& window, const QString& name) {
    const QQuickItem& label = window.item(name);
    return label.property("font").value<QFont>().pixelSize() *
           label.mapRectToScene(QRectF(0, 0, 1, 1)).height() / window.canvasScale();
}

// Each picture on a marker is read with at least as many pixels as it covers on the screen.
void expectSharpPictures(const QQuickItem& marker, const std::string& where) {
    for (const QQuickItem* child : marker.childItems()) {
        if (!child->isVisible()) continue;
        if (child->inherits("QQuickImage")) {
            const double drawn = child->mapRectToScene(child->boundingRect()).width();
            EXPECT_GE(child->property("sourceSize").toSize().width(), drawn - 0.5) << where;
        }
        expectSharpPictures(*child, where);
    }
}

// Units and incidents take the zoom's scale and the marker size; buildings keep their size in the world, as
// the map does. The zoom starts at 50 in landscape; upright at 90, where a turn rescales nothing, so the
// units' scale is still 1. Each side's closest and farthest zooms follow, and a turn at the closest brings
// the upright scale to the landscape's closest, the largest that markers reach.
TEST_P(MapLookTest, MarkersTakeTheZoomsScaleAndTheMarkerSizeAndBuildingsKeepTheirSizeInTheWorld) {
    for (const int column : {15, 17}) addIncident("rep_loud_party", crossing(column, 14));
    addCar();
    addUnit("ve_medvan", crossing(16, 13));
    window.settle();
    struct Zoom {
        QSize window;
        int notches;
        const char* picture;
        double marker;
        double building;
    };
    for (const auto& [size, notches, picture, marker, building] : {
             Zoom{kLandscape, 0, "map-first", 1, 1},
             Zoom{kLandscape, 20, "map-closest", 0.7 * 50 / 20, 50. / 20},
             Zoom{kLandscape, -20, "map-farthest", 1.3 * 50 / 80, 50. / 80},
             Zoom{kLandscape, 6, nullptr, 1, 1},
             Zoom{kPortrait, 0, "map-first", 1, 1},
             Zoom{kPortrait, 20, "map-closest", 0.9 * 90 / 40, 90. / 40},
             Zoom{kLandscape, 0, nullptr, 0.9 * 50 / 20, 50. / 20},
             Zoom{kPortrait, -20, "map-farthest", 1.9 * 90 / 140, 90. / 140},
         }) {
        window.resize(size);
        window.wheel({size.width() / 2, size.height() / 2}, notches);
        const std::string where = fmt::format("{} x {}, {} notches", size.width(), size.height(), notches);
        EXPECT_NEAR(scaleOf(window, "mapIncident"), marker, 0.01) << where;
        EXPECT_NEAR(scaleOf(window, "mapUnit1"), marker, 0.01) << where;
        EXPECT_NEAR(scaleOf(window, "mapBuilding"), building, 0.01) << where;
        if (picture) window.savePicture(picture);

        PreferencesEdit::instance->scaleMode = ScaleHelper::SCALE::BIG;
        window.settle();
        EXPECT_NEAR(scaleOf(window, "mapIncident"), marker * 1.8 / 1.4, 0.01) << where;
        EXPECT_NEAR(scaleOf(window, "mapUnit1"), marker * 1.8 / 1.4, 0.01) << where;
        EXPECT_NEAR(scaleOf(window, "mapBuilding"), building, 0.01) << where;
        for (const char* zone : {"mapIncident", "mapUnit1", "mapBuilding"}) {
            expectSharpPictures(*window.item(zone).parentItem(), where + " " + zone);
        }
        PreferencesEdit::instance->scaleMode = ScaleHelper::SCALE::MEDIUM;
        window.settle();
    }
}

// A taller or squarer window shows more of the map, and the markers keep their size in the world. Upright
// they are larger in it, where the canvas is narrower and a finger needs the same room.
TEST_P(MapLookTest, AMarkerIsAsLargeInTheWorldInWindowsOfOneOrientationWhateverTheirShape) {
    addIncident("rep_loud_party", crossing(16, 14));
    const auto sizeInTheWorld = [&](QSize size) {
        window.resize(size);
        const double unit = size.height() / (2 * MapView::instance->halfHeight());
        return scaleOf(window, "mapIncident") * window.canvasScale() / unit;
    };
    const double wide = sizeInTheWorld(kLandscape);
    const double upright = sizeInTheWorld(kPortrait);
    EXPECT_NEAR(upright / wide, (720 / 100.) / (667 / 180.), 0.01);
    EXPECT_NEAR(sizeInTheWorld(QSize(1280, 960)) / wide, 1, 0.01);
    EXPECT_NEAR(sizeInTheWorld(QSize(750, 1624)) / upright, 1, 0.01);
}

// However far the camera goes and however small the marker size, a finger can hit every marker and read the
// digits and radio lines on it, and where they grow for that they still take the press on what shows of them.
TEST_P(MapLookTest, AtTheFarthestZoomWithTheSmallestMarkersEachIsStillAsLargeAsAFingerAndItsTextReadable) {
    addIncident("rep_loud_party", crossing(15, 14));
    Preferences::showTexts = true;
    addCar()->visual.SetText("On our way.", 10);
    PreferencesEdit::instance->scaleMode = ScaleHelper::SCALE::SMALL;
    for (const QSize size : {kLandscape, kPortrait}) {
        window.resize(size);
        window.wheel({size.width() / 2, size.height() / 2}, -20);
        const std::string where = fmt::format("{} x {}", size.width(), size.height());
        ASSERT_LT(scaleOf(window, "mapUnit1"), 1) << where;
        for (const char* zone : {"mapIncident", "mapUnit1", "mapBuilding"}) {
            EXPECT_GE(shortSideOf(window, zone), 44 - 0.01) << where << " " << zone;
        }
        for (const char* text : {"unitNumber", "speechBubble"}) {
            EXPECT_GE(textSizeOf(window, text), 9 - 0.01) << where << " " << text;
        }
        window.savePicture("map-smallest");
    }
    PreferencesEdit::instance->scaleMode = ScaleHelper::SCALE::MEDIUM;
}

// Where one marker's zone lies over what shows of another, a press there takes the one that shows, whichever
// of the two is drawn on top. Small markers far away have zones much larger than themselves.
TEST_P(MapLookTest, APressOnWhatShowsOfAMarkerTakesItWhereAnothersZoneLiesOverIt) {
    PreferencesEdit::instance->scaleMode = ScaleHelper::SCALE::SMALL;
    window.wheel({640, 360}, -20);
    // Parked on one spot, the first in the middle, the second to its right and the third to its left, each
    // drawn over the one before.
    const Ref<PoliceBase> cars[]{addCar(), addCar(), addCar()};
    const auto discOf = [&](int number) {
        const QQuickItem& zone = window.item("mapUnit" + QString::number(number));
        const QRectF place = zone.mapRectToScene(zone.boundingRect());
        // The disc is the zone's middle; its radius is half the disc's drawn width.
        const double radius = 19 * scaleOf(window, "mapUnit1") * window.canvasScale();
        return std::pair{place.center(), radius};
    };
    const auto edgeOf = [&](int number, int towards) {
        const auto [centre, radius] = discOf(number);
        const QPointF other = discOf(towards).first;
        return (centre +
                (other - centre) / std::hypot(other.x() - centre.x(), other.y() - centre.y()) * radius * 0.8)
            .toPoint();
    };
    ASSERT_TRUE(window.item("mapUnit2").contains(window.item("mapUnit2").mapFromScene(edgeOf(1, 2))))
        << "the second's zone lies over the first's edge";
    for (const auto& [number, towards] :
         {std::pair{1, 2}, std::pair{1, 3}, std::pair{2, 1}, std::pair{3, 1}}) {
        window.click(edgeOf(number, towards));
        window.runFor(0.6f);
        EXPECT_EQ(duty().SelectedPoliceTeam, cars[number - 1]) << number << " next to " << towards;
    }

    // Two pins side by side: the second is drawn over the first, and its zone over the first's right edge.
    const auto first = addIncident("rep_loud_party", crossing(20, 14));
    const auto second = addIncident("rep_loud_party", crossing(20, 14) + Vec2{5, 0});
    window.settle();
    const auto pinOf = [&](const std::shared_ptr<ReportInstance>& incident) {
        return pixelOf(incident->marker()->position());
    };
    const QPoint firstsEdge = pinOf(first) + QPoint(std::lround(15 * scaleOf(window, "mapIncident")), -20);
    for (const auto& [at, opened] :
         {std::pair{firstsEdge, first}, std::pair{pinOf(second) + QPoint(0, -20), second}}) {
        window.click(at);
        window.runFor(0.6f);
        EXPECT_EQ(duty().DisplayedReport, opened);
    }

    // A pin beside a building, its zone over the building's right edge: a unit dropped there drives to the
    // building.
    addIncident("rep_loud_party", crossing(8, 8) + Vec2{5, 0});
    window.settle();
    const QPoint buildingsEdge =
        pixelOf(crossing(8, 8)) + QPoint(std::lround(11 * scaleOf(window, "mapBuilding")), 0);
    window.drag(window.centreOf("mapUnit1"), buildingsEdge);
    EXPECT_FALSE(cars[0]->behaviour.targetReport);
    EXPECT_LT(distance(goalOf(*cars[0]), crossing(8, 8)), 0.2f);
    PreferencesEdit::instance->scaleMode = ScaleHelper::SCALE::MEDIUM;
}

QRectF sceneRectOf(const QQuickItem& item) {
    return item.mapRectToScene(item.boundingRect());
}

/// The world point under a pixel of the window, as the camera alone puts it.
Vec2 worldAt(QPointF pixel, QSize window, float horizon) {
    const CameraWork& camera = *CameraWork::instance;
    const float unit = window.height() / (2 * camera.zoom.orthographicSize());
    return camera.position() + Vec2{static_cast<float>(pixel.x() - window.width() / 2.) / unit,
                                    static_cast<float>(window.height() * horizon - pixel.y()) / unit};
}

// A radio line is drawn over every marker, whichever of them is drawn over its unit, so a pin or a unit in
// front cannot cut its text.
TEST_P(MapLookTest, ARadioLineLiesOverEveryMarker) {
    Preferences::showTexts = true;
    addCar()->visual.SetText("All done here.", 10);
    window.wheel({640, 360}, -20);
    const QQuickItem& bubble = *window.item("speechBubble").parentItem();
    const QRectF drawn = sceneRectOf(bubble);
    // In the bubble's margin, left of its text.
    const QPointF margin(drawn.left() + 4 * drawn.width() / bubble.width(), drawn.center().y());
    const Vec2 there = worldAt(margin, kLandscape, 0.5f);
    addUnit("ve_polcar", there)->setVisual(VISUAL_TYPES::FRONT);
    addIncident("rep_loud_party", there)->marker()->pinTag.depth = VisualUtils::kFrontDepth;
    window.settle();
    window.savePicture("map-bubble-over-markers");
    EXPECT_EQ(window.grab().pixelColor(margin.toPoint()), QColor("#e8eef5"));
}

// Upright, panels cover the top of the window. A bubble stays within what they leave free, and so does the
// map's northern edge with the pins on it, which the camera cannot bring any lower.
TEST_P(MapLookTest, BubblesAndTheMapsNorthernEdgeStayClearOfThePanelsOverTheMap) {
    constexpr double kFreeTop = 460;
    window.resize(kPortrait);
    // In pixels of the window; the view counts in canvas units.
    window.item("cityMapView").setProperty("freeTop", kFreeTop / window.canvasScale());
    camera().moveBy({0, 500});
    window.settle();
    const float horizon = 0.39f;
    Preferences::showTexts = true;
    const auto party = addIncident("rep_loud_party", {99, 199});
    const Vec2 rightEdge = worldAt({kPortrait.width() - 10., kFreeTop + 40}, kPortrait, horizon);
    addUnit("ve_polcar", rightEdge)->visual.SetText("All done here.", 10);
    window.settle();
    window.savePicture("map-bubble-at-the-edge");

    const QRectF bubble = sceneRectOf(*window.item("speechBubble").parentItem());
    const QRectF free(0, kFreeTop, kPortrait.width(), kPortrait.height() - kFreeTop);
    EXPECT_TRUE(free.contains(bubble)) << bubble.left() << " " << bubble.top() << " " << bubble.right();
    EXPECT_GT(sceneRectOf(window.item("mapIncident")).center().y(), kFreeTop);
    window.click("mapIncident");
    window.runFor(0.6f);
    EXPECT_EQ(duty().DisplayedReport, party);
}

// The credit for the map's data stands whole in the window's corner, however far the camera goes.
TEST_P(MapLookTest, TheMapsCreditStaysWholeInTheWindowsCorner) {
    QImage picture(256, 256, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.setText("Copyright", "Map data \u00a9 Test");
    picture.save(toQt((mapsFolder() / "credited.png").string()));
    CityData::instance->bcg = Texture{mapsFolder() / "credited.png", 256, 256};
    for (const QSize size : {kLandscape, kPortrait}) {
        window.resize(size);
        window.wheel({size.width() / 2, size.height() / 2}, -20);
        const QQuickItem& credit = window.item("mapCredit");
        EXPECT_EQ(window.text("mapCredit"), "Map data \u00a9 Test");
        EXPECT_TRUE(QRectF(QPointF(), size).contains(sceneRectOf(credit)));
        EXPECT_GE(credit.width(), credit.implicitWidth()) << "not cut";
        EXPECT_GT(sceneRectOf(credit).right(), size.width() - 20);
        EXPECT_GT(sceneRectOf(credit).bottom(), size.height() - 20);
    }
    window.savePicture("map-credit");
}

// A route line kept with a unit's look shows while the unit is selected, and one kept in its place sends the
// first back to its pool.
TEST_P(MapLookTest, AKeptRouteLineShowsOnlyWhileItsUnitIsSelected) {
    const auto lineAlong = [](int row) {
        Ref<RoadScript> line = CityData::instance->GetNewNewPathLine(2);
        line->service = "police";
        line->SetPosition(0, crossing(16, row));
        line->SetPosition(1, crossing(20, row));
        return line;
    };
    const Ref<PoliceBase> cars[]{addCar(), addUnit("ve_polcar", crossing(12, 16))};
    const Ref<RoadScript> first = lineAlong(14);
    cars[0]->visual.setPathObject(first);
    const auto drawn = [&](int row) {
        return window.grab().pixelColor(pixelOf(crossing(18, row))) == kPoliceBlue;
    };
    window.settle();
    EXPECT_FALSE(drawn(14));

    window.click("mapUnit1");
    window.settle();
    EXPECT_TRUE(drawn(14));
    window.runFor(0.6f);
    window.click("mapUnit2");
    window.settle();
    EXPECT_FALSE(drawn(14));

    cars[0]->visual.setPathObject(lineAlong(13));
    EXPECT_FALSE(first);
    window.runFor(0.6f);
    window.click("mapUnit1");
    window.settle();
    EXPECT_TRUE(drawn(13));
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

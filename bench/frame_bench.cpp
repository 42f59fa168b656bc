// Times whole frames, rules and drawing, of a real window that pans over the map: bare, then in a busy duty.
//
//     xvfb-run -s "-screen 0 1280x720x24" build/frame_bench [--paced] [MAP_FILE [PICTURE_OF_THE_DUTY]]
//
// Unpaced, each frame is drawn as soon as the one before it is shown, which measures what the machine can do.
// With --paced, the game's own driver asks for frames at the game's frame rate, as when it is played, and the
// frames shown in ten seconds are counted. Without a map file it plays on a generated city.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>

#include "app/frame_driver.hpp"
#include "campaign/level_data_generator.hpp"
#include "citymap/city_data.hpp"
#include "citymap/map_files.hpp"
#include "citymap/view/camera_work.hpp"
#include "core/duty/duty_rules.hpp"
#include "core/duty/game_manager.hpp"
#include "core/model/level_data.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/preferences.hpp"
#include "core/services/preferences_edit.hpp"
#include "core/services/tip_manager.hpp"
#include "engine/runtime.hpp"
#include "field/units/police_base.hpp"
#include "gameui/duty/gui_game_manager.hpp"
#include "gameui/incident/incident_window_controller.hpp"
#include "gameui/map/map_view.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"
#include "incidents/reports_generator.hpp"
#include "mapservice/practice_map.hpp"
#include "platform/qt_pictures.hpp"
#include "shell/window/game_window.hpp"
#include "widgets/scene_view.hpp"

namespace Tovrane::Bench {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.f / 60;
constexpr int kFrames = 300;
constexpr int kWarmUpFrames = 60;
constexpr int kUnits = 24;
constexpr int kIncidents = 12;
constexpr std::chrono::milliseconds kPacedWarmUp{2000};
constexpr std::chrono::milliseconds kPacedSpan{10000};
constexpr Vec2 kSpread{70, 40};  // around the camera, so that all is on screen

void storeCity(const fs::path& mapFile) {
    if (mapFile.empty()) {
        Preferences::cityID = "bench";
        MapService::writePracticeMap(mapsFolder(), Preferences::cityID,
                                     {.blocks = MapService::PracticeTown::kPlayable, .pictureSize = 4096});
        return;
    }
    Preferences::cityID = mapFile.stem();
    fs::create_directory_symlink(fs::absolute(mapFile).parent_path(), mapsFolder());
}

void openScene(const fs::path& mapFile) {
    Engine::Scene& scene = Engine::scene();
    scene.create<PreferencesEdit>();
    scene.create<PopUpManager>();
    scene.create<TipManager>();
    storeCity(mapFile);
    Preferences::showTutorial = false;
    Preferences::showTexts = true;
    createDutyRules();
    scene.create<SceneView>(SceneView::urlOf("GameUi/CityMapView"), &scene.create<MapView>());
    const auto loading = CityData::instance->startRoutine(CityData::instance->LoadMapOpt());
    while (loading.isRunning()) Engine::runtime().tick(kFrame);
    TipManager::instance->changeTipStateOn(false);
    TipManager::instance->loader = false;
    PopUpManager::instance->hidePopUp();
}

Vec2 anyRoadOnScreen() {
    const Vec2 offset{Engine::random().range(-kSpread.x, kSpread.x),
                      Engine::random().range(-kSpread.y, kSpread.y)};
    return CityData::instance->roadGraph.nearestPosition(CameraWork::instance->position() + offset);
}

void startBusyDuty() {
    Engine::Scene& scene = Engine::scene();
    scene.create<IncidentWindowController>();
    scene.create<SceneView>(SceneView::urlOf("GameUi/DutyScreenView"), &scene.create<GUIGameManager>());

    GameManager& duty = *GameManager::instance;
    duty.levelData = std::make_shared<LevelData>();
    LevelData& game = *duty.levelData;
    game.difficulty = 1;
    game.answerCalls = false;
    game.reportsNullPopulatities = true;
    LevelDataGenerator::makeInfrastructure(game);
    duty.createObjects();
    MapBase::instance->setActive(true);
    duty.deploymentMode = true;
    duty.shownScreen = GameManager::Screen::Duty;
    duty.timeLeft = PreferencesEdit::instance->dutyTimeDef;
    duty.startDuty();

    const auto types = duty.reportGenerator->reportTypes.values();
    for (std::size_t index = 0; index < kIncidents; ++index) {
        const auto incident = std::make_shared<ReportInstance>(types[index * types.size() / kIncidents]);
        const Vec2 place = anyRoadOnScreen();
        incident->setPlace(place);
        incident->createReportBase(place, false);
    }
    constexpr std::array kVehicles{"ve_polcar", "ve_medvan", "ve_firetruck"};
    for (std::size_t index = 0; index < kUnits; ++index) {
        const auto squad =
            LevelDataGenerator::generateRandomSquad(game, kVehicles[index % kVehicles.size()], 2);
        const Vec2 place = anyRoadOnScreen();
        squad->assignedToPlace = duty.VectToLatLon(place.x, place.y);
        duty.CreatePoliceBase(squad, true, false)->GoToReport(*duty.incidentRows[index % kIncidents].related);
    }
}

/// Round and round, so that the camera stays over the city however long it pans.
void panOneStep() {
    const auto angle = static_cast<float>(Engine::clock().now);
    CameraWork::instance->moveBy(Vec2{std::cos(angle), std::sin(angle)} * (5 * kFrame));
}

void drawFrame(GameWindow& window) {
    panOneStep();
    window.advance(kFrame);
    QEventLoop untilDrawn;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &untilDrawn, &QEventLoop::quit);
    window.update();
    untilDrawn.exec();
}

/// What the window shows while it is timed, and what makes it so.
struct Sight {
    std::string name;
    void (*prepare)();
};

void countFootprint(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void runEventsFor(std::chrono::milliseconds span) {
    QEventLoop loop;
    QTimer::singleShot(span, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Measured over the real time, with the process's CPU time beside it.
void registerMeasure(const std::string& name, benchmark::IterationCount iterations,
                     std::function<void(benchmark::State&)> measure) {
    benchmark::RegisterBenchmark(name.c_str(), std::move(measure))
        ->Iterations(iterations)
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

/// As fast as the machine can: each frame is drawn before the next is begun.
void addUnpaced(const Sight& sight, GameWindow& window) {
    registerMeasure("frame/" + sight.name, kFrames, [&window, &sight](benchmark::State& state) {
        sight.prepare();
        for (int frame = 0; frame < kWarmUpFrames; ++frame) drawFrame(window);
        for ([[maybe_unused]] const auto iteration : state) drawFrame(window);
        state.counters["frames"] = benchmark::Counter(kFrames, benchmark::Counter::kIsRate);
        countFootprint(state);
    });
}

void measurePaced(benchmark::State& state, const Sight& sight, GameWindow& window) {
    sight.prepare();
    int shown = 0;
    const auto pan = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&shown] {
            panOneStep();
            ++shown;
        },
        Qt::QueuedConnection);
    const FrameDriver driver(window);
    runEventsFor(kPacedWarmUp);
    shown = 0;
    const std::uint64_t firstTick = Engine::clock().frame;
    QElapsedTimer timed;
    timed.start();
    for ([[maybe_unused]] const auto iteration : state) runEventsFor(kPacedSpan);
    QObject::disconnect(pan);
    const auto perSecond = [&timed](double count) {
        return count * 1000 / static_cast<double>(timed.elapsed());
    };
    state.counters["frames"] = perSecond(shown);
    state.counters["ticks"] = perSecond(static_cast<double>(Engine::clock().frame - firstTick));
    state.counters["asked"] = Engine::clock().targetFrameRate;
    countFootprint(state);
}

/// As the game runs: its own driver sets the pace, at the frame rate that it asks for. `frames` counts those
/// that reach the screen, which animations can make more than were asked for; `ticks` counts the game's own
/// steps. The camera pans by one step for each frame shown.
void addPaced(const Sight& sight, GameWindow& window) {
    registerMeasure("paced/" + sight.name, 1,
                    [&window, &sight](benchmark::State& state) { measurePaced(state, sight, window); });
}

/// `arguments` without the option --paced.
void run(const QStringList& arguments, bool paced) {
    const QTemporaryDir home;
    Engine::LaunchOptions options;
    options.paths = {fs::path(QCoreApplication::applicationDirPath().toStdString()) / "data",
                     home.path().toStdString(), home.filePath("Cache").toStdString()};
    options.ports.pictures = std::make_shared<QtPictures>();
    const Engine::Runtime runtime(options);
    GameWindow window({1280, 720});
    openScene(arguments.value(1).toStdString());
    window.show();

    const std::array sights{Sight{"bareMap", [] {}}, Sight{"busyDuty", startBusyDuty}};
    for (const Sight& sight : sights) {
        if (paced) {
            addPaced(sight, window);
        } else {
            addUnpaced(sight, window);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    if (arguments.size() > 2) window.grabWindow().save(arguments[2]);
}

}  // namespace
}  // namespace Tovrane::Bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Unpaced, neither the monitor nor Qt's pause between updates may set the pace. Paced, the game's
    // settings do.
    const bool paced = std::find(argv, argv + argc, std::string_view("--paced")) != argv + argc;
    if (!paced) {
        qputenv("QSG_NO_VSYNC", "1");
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    }
    const QGuiApplication application(argc, argv);
    Tovrane::Log::setLevel(Tovrane::Log::Level::Error);
    try {
        QStringList arguments = QCoreApplication::arguments();
        arguments.removeAll("--paced");
        Tovrane::Bench::run(arguments, paced);
    } catch (const std::exception& failure) {
        std::cerr << "frame_bench: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

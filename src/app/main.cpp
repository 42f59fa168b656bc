#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>
#include <iostream>
#include <random>

#include "app/command_line.hpp"
#include "app/frame_driver.hpp"
#include "engine/opener.hpp"
#include "engine/runtime.hpp"
#include "mapservice/service/built_in_web.hpp"
#include "platform/qt_location.hpp"
#include "platform/qt_log.hpp"
#include "platform/qt_pictures.hpp"
#include "platform/qt_web.hpp"
#include "platform/sdl_audio.hpp"
#include "shell/scenes.hpp"
#include "shell/window/game_window.hpp"

namespace Tovrane {
namespace {

namespace fs = std::filesystem;

fs::path standardFolder(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location).toStdString();
}

Engine::Paths prepareFolders(const CommandLine& commandLine) {
    Engine::Paths paths;
    paths.assets = fs::path(QCoreApplication::applicationDirPath().toStdString()) / "data";
    paths.persistent =
        fs::absolute(commandLine.dataFolder.value_or(standardFolder(QStandardPaths::AppDataLocation)));
    paths.cache =
        commandLine.dataFolder ? paths.persistent / "Cache" : standardFolder(QStandardPaths::CacheLocation);
    std::error_code error;
    fs::create_directories(paths.persistent, error);
    if (error) {
        throw std::runtime_error(
            fmt::format("cannot use the folder {}: {}", paths.persistent.string(), error.message()));
    }
    // On a read-only disk the game is still played from its saves, and only tells when it cannot save.
    fs::create_directories(paths.cache, error);
    return paths;
}

Engine::LaunchOptions launchOptions(const CommandLine& commandLine) {
    Engine::LaunchOptions options;
    options.paths = prepareFolders(commandLine);
    options.seed = commandLine.seed.value_or(std::random_device()());
    options.deviceLocale = QLocale::system().name().toStdString();
    options.ports.location = std::make_shared<QtLocation>();
    options.ports.web = std::make_shared<MapService::BuiltInWeb>(
        MapService::ServiceSettings::fromEnvironment(options.paths.assets,
                                                     options.paths.cache / "MapService"),
        std::make_shared<QtWeb>());
    options.ports.pictures = std::make_shared<QtPictures>();
    Log::open(options.paths.persistent / "Dospelin.log");
    Log::info("Seed {}", options.seed);
    if (!fs::is_directory(options.paths.cache))
        Log::warning("Nothing is cached: there is no folder {}", options.paths.cache.string());
    options.ports.audio = std::make_shared<SdlAudio>();
    return options;
}

/// Without this check Qt would abort with a page of advice about plugins.
void requireDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable)) return;
    }
    throw std::runtime_error("there is no display to open the window on (DISPLAY is not set)");
}

int play(const CommandLine& commandLine, char** argv) {
    requireDisplay();
    // The options are all ours: Qt gets only the program's name.
    int argumentCount = 1;
    QGuiApplication application(argumentCount, argv);
    QCoreApplication::setApplicationName("Dospelin");

    Engine::Runtime runtime(launchOptions(commandLine));
    routeQtMessagesToLog();
    Engine::Opener::adapter = [](const std::string& url) {
        QDesktopServices::openUrl(QString::fromStdString(url));
    };
    GameWindow window({commandLine.width, commandLine.height});
    openFirstScene();

    const FrameDriver driver(window);
    window.show();
    return QGuiApplication::exec();
}

}  // namespace
}  // namespace Tovrane

int main(int argc, char** argv) {
    const auto parsed = Tovrane::parseCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    try {
        return Tovrane::play(std::get<Tovrane::CommandLine>(parsed), argv);
    } catch (const std::exception& error) {
        std::cerr << "dospelin: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

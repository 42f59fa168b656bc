/*
 * Mirrors the console, the preferences and the frame rate into properties for QML. refresh()
 * copies the present state and emits one signal if anything differs. The actions change the
 * scene's ConsoleManager, which may be absent, and most then call refresh() so that the result
 * shows at once.
 */
#include "shell/console/console_controller.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <array>

#include "core/model/level_data.hpp"
#include "core/services/game_orientation.hpp"
#include "core/services/preferences_edit.hpp"
#include "engine/clock.hpp"
#include "shell/console/console_manager.hpp"
#include "widgets/assign.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane {
namespace {

// Needs a running QGuiApplication with a screen, as the primary screen is not checked for null.
DeviceInfo describeDevice() {
    const QScreen& screen = *QGuiApplication::primaryScreen();
    // Qt gives the size in logical pixels: 1280 x 720 at a ratio of 2 is 2560 x 1440 real ones.
    const QSize pixels = screen.size() * screen.devicePixelRatio();
    return {
        .model = (QSysInfo::prettyProductName() + ", " + QSysInfo::currentCpuArchitecture()).toStdString(),
        .resolutionWidth = pixels.width(),
        .resolutionHeight = pixels.height(),
        .dpi = static_cast<float>(screen.physicalDotsPerInch())};
}

}  // namespace

void ConsoleController::refresh() {
    const ConsoleManager* console = ConsoleManager::instance;
    bool differs = assign(shown_, console && console->consolePanel);
    // `|=` evaluates its right side even when something already differs; `||` would skip the
    // remaining assignments.
    differs |= assign(debugging_, console && Preferences::showDebugger);
    differs |= assign(canSave_, debugging_ && LevelData::current() != nullptr);
    // While debugging is off, the read-outs keep their last values.
    if (debugging_) {
        differs |= assign(orientation_, GameOrientation::nameOf(GameOrientation::current));
        differs |= countFrames();
        differs |= readVolumes();
    }
    // `shown_` implies that `console` is not null. The log lines have a model of their own and do
    // not count towards `differs`.
    if (shown_) {
        differs |= assign(message_, toQt(console->message));
        differs |= assign(input_, toQt(console->inputField));
        logViewer_.refresh();
    }
    if (differs) Q_EMIT changed();
}

// By the wall clock: the game's own does not count all of a stall.
bool ConsoleController::countFrames() {
    constexpr qint64 kSecondMs = 1000;
    // The first call has no interval yet: it starts the clock and reports no change.
    const qint64 elapsed = countingSince_.isValid() ? countingSince_.elapsed() : 0;
    if (countingSince_.isValid() && elapsed < kSecondMs) return false;
    const auto frames = static_cast<qint64>(Engine::clock().frame - firstCountedFrame_);
    firstCountedFrame_ = Engine::clock().frame;
    countingSince_.start();
    // Half the interval is added to round to the nearest: 60 frames in 1003 ms give 60501 / 1003 =
    // 60, where plain division would give 59.
    return elapsed > 0 &&
           assign(framesPerSecond_, static_cast<int>((frames * kSecondMs + elapsed / 2) / elapsed));
}

bool ConsoleController::readVolumes() {
    const bool differs = assign(soundVolume_, PreferencesEdit::instance->soundVolume);
    // assign() stands on the left so that it runs even if the sound volume has changed.
    return assign(musicVolume_, PreferencesEdit::instance->musicVolume) || differs;
}

void ConsoleController::toggle() {
    if (ConsoleManager::instance) ConsoleManager::instance->switchButton_Click();
    refresh();
}

void ConsoleController::edit(const QString& text) {
    if (ConsoleManager::instance) ConsoleManager::instance->inputField = text.toStdString();
    refresh();
}

void ConsoleController::submit() {
    if (!ConsoleManager::instance) return;
    // Filled in before Submit(), which runs the command at once.
    ConsoleManager::instance->device = describeDevice();
    ConsoleManager::instance->Submit();
    refresh();
}

void ConsoleController::saveGame() {
    if (LevelData* city = LevelData::current()) Log::guarded([city] { city->SaveXML(); });
}

void ConsoleController::reportClick(bool isRightButton) {
    Log::warning(isRightButton ? "Report right click" : "Report click");
}

void ConsoleController::recall() {
    // The line comes back in lower case, as Submit() stored it.
    if (ConsoleManager::instance) edit(toQt(ConsoleManager::instance->lastCmd));
}

}  // namespace Tovrane

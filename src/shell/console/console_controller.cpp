#include "shell/console/console_controller.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

#include "core/services/preferences.hpp"
#include "shell/console/console_manager.hpp"
#include "widgets/assign.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane {
namespace {

DeviceInfo describeDevice() {
    const QScreen& screen = *QGuiApplication::primaryScreen();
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
    differs |= assign(buttonShown_, console && Preferences::showDebugger);
    if (shown_) {
        differs |= assign(message_, toQt(console->message));
        differs |= assign(input_, toQt(console->inputField));
        logViewer_.refresh();
    }
    if (differs) Q_EMIT changed();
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
    ConsoleManager::instance->device = describeDevice();
    ConsoleManager::instance->Submit();
    refresh();
}

void ConsoleController::recall() {
    if (ConsoleManager::instance) edit(toQt(ConsoleManager::instance->lastCmd));
}

}  // namespace Tovrane

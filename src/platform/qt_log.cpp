/*
 * Installs a process-wide Qt message handler that passes each message to the game's log at a
 * matching level.
 */
#include "platform/qt_log.hpp"

#include <QString>

#include "engine/log.hpp"

namespace Tovrane {
namespace {

Log::Level levelOf(QtMsgType type) {
    switch (type) {
    case QtDebugMsg: return Log::Level::Debug;
    case QtInfoMsg: return Log::Level::Info;
    case QtWarningMsg: return Log::Level::Warning;
    // Critical and fatal messages both end up here.
    default: return Log::Level::Error;
    }
}

}  // namespace

void routeQtMessagesToLog() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        Log::write(levelOf(type), message.toStdString());
    });
}

}  // namespace Tovrane

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QElapsedTimer>
#include <QObject>

#include "shell/console/log_viewer.hpp"

namespace Tovrane {

/// Shows the scene's console, if it has one, the log beside it, and the debug read-outs.
class ConsoleController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The stage owns it")
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY changed)
    Q_PROPERTY(bool debugging MEMBER debugging_ NOTIFY changed)
    /// A city game runs, which the debug objects' save button can store.
    Q_PROPERTY(bool canSave MEMBER canSave_ NOTIFY changed)
    /// The name of the screen's orientation mode.
    Q_PROPERTY(QString orientation MEMBER orientation_ NOTIFY changed)
    Q_PROPERTY(int framesPerSecond MEMBER framesPerSecond_ NOTIFY changed)
    Q_PROPERTY(float soundVolume MEMBER soundVolume_ NOTIFY changed)
    Q_PROPERTY(float musicVolume MEMBER musicVolume_ NOTIFY changed)
    Q_PROPERTY(QString message MEMBER message_ NOTIFY changed)
    Q_PROPERTY(QString input MEMBER input_ NOTIFY changed)
    Q_PROPERTY(Tovrane::KeyedListModel* log READ log CONSTANT)

public:
    void refresh();

    Q_INVOKABLE void toggle();
    Q_INVOKABLE void edit(const QString& text);
    Q_INVOKABLE void submit();
    /// Puts the last command back into the input line.
    Q_INVOKABLE void recall();
    /// Stores the running city game.
    Q_INVOKABLE void saveGame();
    /// Only written to the log, to see where a touch lands.
    Q_INVOKABLE void reportClick(bool isRightButton);

    KeyedListModel* log() { return &logViewer_.lines; }

Q_SIGNALS:
    void changed();

private:
    /// These two say whether anything has changed.
    bool countFrames();
    bool readVolumes();

    bool shown_ = false;
    bool debugging_ = false;
    bool canSave_ = false;
    QString orientation_;
    int framesPerSecond_ = 0;
    float soundVolume_ = 0;
    float musicVolume_ = 0;
    QElapsedTimer countingSince_;
    std::uint64_t firstCountedFrame_ = 0;
    QString message_;
    QString input_;
    LogViewer logViewer_;
};

}  // namespace Tovrane

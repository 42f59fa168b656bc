#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "shell/console/log_viewer.hpp"

namespace Tovrane {

/// Shows the scene's console, if it has one, and the log beside it.
class ConsoleController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The stage owns it")
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY changed)
    Q_PROPERTY(bool buttonShown MEMBER buttonShown_ NOTIFY changed)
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

    KeyedListModel* log() { return &logViewer_.lines; }

Q_SIGNALS:
    void changed();

private:
    bool shown_ = false;
    bool buttonShown_ = false;
    QString message_;
    QString input_;
    LogViewer logViewer_;
};

}  // namespace Tovrane

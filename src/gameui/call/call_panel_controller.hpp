#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "engine/ref.hpp"
#include "widgets/keyed_list_model.hpp"

namespace Tovrane {

class TalkDetailsPanel;

/// Shows a call in progress to QML, and passes the player's taps to it.
class CallPanelController : public QObject, public Engine::Trackable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The incident window makes one for its call")
    Q_PROPERTY(Tovrane::KeyedListModel* lines READ lines CONSTANT)
    Q_PROPERTY(Tovrane::KeyedListModel* answers READ answers CONSTANT)

public:
    explicit CallPanelController(Ref<TalkDetailsPanel> panel, QObject* parent = nullptr);

    KeyedListModel* lines() { return &lines_; }
    /// Keyed by line id.
    KeyedListModel* answers() { return &answers_; }

    Q_INVOKABLE void choose(const QString& lineId);
    Q_INVOKABLE void skip();

Q_SIGNALS:
    /// The player has tried to turn away from the call.
    void reminded();

private:
    void refresh();

    Ref<TalkDetailsPanel> panel_;
    KeyedListModel lines_{"typed", "isCaller", "isNotice"};
    KeyedListModel answers_{"label"};
};

}  // namespace Tovrane

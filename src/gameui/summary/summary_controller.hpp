/*
 * Declares the object through which QML reads the duty summary and asks to close it. The two
 * models stay the same objects and get new rows, while the flag and the four lists are replaced
 * and share one change signal.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "engine/scene_object.hpp"
#include "widgets/keyed_list_model.hpp"

namespace Tovrane {

struct SummarySheet;

/// Shows the scene's `DutySummary`, which must exist first.
class SummaryController : public QObject, public Engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene creates it")
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY changed)
    Q_PROPERTY(Tovrane::KeyedListModel* incidents READ incidents CONSTANT)
    Q_PROPERTY(Tovrane::KeyedListModel* members READ members CONSTANT)
    // Lists of {label, value}.
    Q_PROPERTY(QVariantList dutyFigures MEMBER dutyFigures_ NOTIFY changed)
    Q_PROPERTY(QVariantList dutyMoney MEMBER dutyMoney_ NOTIFY changed)
    Q_PROPERTY(QVariantList gameFigures MEMBER gameFigures_ NOTIFY changed)
    Q_PROPERTY(QVariantList gameMoney MEMBER gameMoney_ NOTIFY changed)

public:
    // Points to a member, so the address holds for the controller's whole life, as `CONSTANT`
    // requires.
    KeyedListModel* incidents() { return &incidents_; }
    KeyedListModel* members() { return &members_; }

    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();

private:
    void onCreate() override;
    void fill(const SummarySheet& sheet);

    bool shown_ = false;
    // These names must match what `incidentRow` fills in, apart from `key`, which is not listed.
    KeyedListModel incidents_{"picture", "title", "outcome", "costReputation", "report", "transcript"};
    KeyedListModel members_{"name", "layers", "news", "isGood"};
    QVariantList dutyFigures_;
    QVariantList dutyMoney_;
    QVariantList gameFigures_;
    QVariantList gameMoney_;
};

}  // namespace Tovrane

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "engine/scene_object.hpp"
#include "widgets/keyed_list_model.hpp"

namespace Tovrane {

/// Shows the badge window and the notices of the scene's `AchievementManager`, which must exist first.
class AchievementsController : public QObject, public Engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene creates it")
    Q_PROPERTY(bool windowShown MEMBER windowShown_ NOTIFY changed)
    Q_PROPERTY(Tovrane::KeyedListModel* badges READ badges CONSTANT)
    Q_PROPERTY(int earned MEMBER earned_ NOTIFY changed)
    Q_PROPERTY(bool noticeShown MEMBER noticeShown_ NOTIFY changed)
    Q_PROPERTY(QString noticeId MEMBER noticeId_ NOTIFY changed)

public:
    KeyedListModel* badges() { return &badges_; }

    Q_INVOKABLE void openWindow();
    Q_INVOKABLE void closeWindow();

Q_SIGNALS:
    void changed();

private:
    void onCreate() override;
    void update() override;
    void refresh();

    bool windowShown_ = false;
    KeyedListModel badges_{"unlocked", "steps", "stepsNeeded"};
    int earned_ = 0;
    bool noticeShown_ = false;
    /// Stays after the notice has ended, while it fades.
    QString noticeId_;
};

}  // namespace Tovrane

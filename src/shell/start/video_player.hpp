#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>

#include "engine/scene_object.hpp"

namespace Tovrane {

/// The start scene: shows the splash film where video can play, and goes on to the publisher screen.
class VideoPlayer : public QObject, public Engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The start scene creates it")
    Q_PROPERTY(QUrl film MEMBER film_ CONSTANT)

public:
    /// Seconds after which a film that has not reported its end is left.
    static constexpr float kPatience = 5;

    explicit VideoPlayer(bool canPlay) : canPlay_(canPlay) {}

    /// The film has ended, failed or been touched.
    Q_INVOKABLE void finish();

private:
    void start() override;
    Routine finishAtTheLatest();

    bool canPlay_;
    QUrl film_;
};

void buildStartScene();

}  // namespace Tovrane

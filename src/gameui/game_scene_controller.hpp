#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/foundation/singleton.hpp"

namespace Tovrane {

/// The root of the game scene's screens: it creates their controllers and hands them to `GameScene.qml`.
class GameSceneController : public QObject, public Singleton<GameSceneController> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene creates it")

private:
    void InitializeSingleton() override;
};

/// Creates all that the scene "Game" holds. It needs no window.
void buildGameScene();

}  // namespace Tovrane

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>

#include "engine/scene_object.hpp"
#include "engine/signal.hpp"

namespace Tovrane {

/// While it lives, the window (if there is one) shows a QML file, over those of older views, and hands it
/// `controller`. A scene creates it last, so that it goes first and no binding ever sees a dead controller.
class SceneView : public QObject, public Engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Scenes create their views")
    Q_PROPERTY(QUrl source MEMBER source_ CONSTANT)
    Q_PROPERTY(QObject* controller MEMBER controller_ CONSTANT)

public:
    static inline Engine::Signal<SceneView&> opened;

    /// The address of one of the game's QML types, given as "Module/Type": "GameUi/GameScene".
    static QUrl urlOf(const QString& type) { return {"qrc:/qt/qml/Dospelin/" + type + ".qml"}; }

    SceneView(QUrl source, QObject* controller) : source_(std::move(source)), controller_(controller) {}

Q_SIGNALS:
    void closing();

private:
    void onCreate() override { opened.raise(*this); }
    void onDestroy() override { Q_EMIT closing(); }

    QUrl source_;
    QObject* controller_;
};

}  // namespace Tovrane

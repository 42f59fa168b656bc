#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "engine/scene_object.hpp"

namespace Tovrane {

/// Shows the cards of the scene's `CreditsManager`, which must exist first.
class TitleCardController : public QObject, public Engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene creates it")
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY changed)
    Q_PROPERTY(bool closing MEMBER closing_ NOTIFY changed)
    Q_PROPERTY(bool skippable MEMBER skippable_ NOTIFY changed)
    Q_PROPERTY(QString title MEMBER title_ NOTIFY changed)
    Q_PROPERTY(QString subtitle MEMBER subtitle_ NOTIFY changed)
    Q_PROPERTY(int cardMilliseconds READ cardMilliseconds CONSTANT)

public:
    int cardMilliseconds() const;

    /// Ends the credits.
    Q_INVOKABLE void skip();

Q_SIGNALS:
    void changed();
    void cardStarted();

private:
    void onCreate() override;

    bool shown_ = false;
    /// The picture after the last card of the credits.
    bool closing_ = false;
    bool skippable_ = false;
    QString title_;
    QString subtitle_;
};

}  // namespace Tovrane

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "engine/ref.hpp"

namespace Tovrane {

/// The texts as QML's `Tr` sees them.
class TextSource : public QObject, public Engine::Trackable {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int revision MEMBER revision_ NOTIFY revisionChanged)

public:
    TextSource();

    /// Passing `revision` is what makes the calling binding depend on the language.
    Q_INVOKABLE QString lookUp(const QString& key, int revision) const;

Q_SIGNALS:
    void revisionChanged();

private:
    int revision_ = 0;
};

}  // namespace Tovrane

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace Tovrane {

/// Whether one of the duty screen's two lists is open. In either orientation a list starts closed, opens
/// only with rows to show, closes the other one, and gets out of the way once it has served.
class TabScrollController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The lists own theirs")
    Q_PROPERTY(bool hidden READ hidden NOTIFY hiddenChanged)

public:
    /// The list's header.
    Q_INVOKABLE void showHide();
    void show();
    /// Also how a duty begins.
    void close();
    /// An empty sheet closes and does not open.
    void setEmpty(bool empty);

    bool hidden() const { return hidden_; }

    TabScrollController* linkedTabScrollPanel = nullptr;

Q_SIGNALS:
    void hiddenChanged();

private:
    void setHidden(bool hidden);

    bool hidden_ = true;
    bool empty_ = true;
};

}  // namespace Tovrane

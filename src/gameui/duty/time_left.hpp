#pragma once

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>

namespace Tovrane {

/// The duty clock and its five speed buttons: pause, 0.2, 1, 2 and 4, known to QML by their index.
class TimeLeft : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The duty screen owns it")
    /// The share of the duty that has passed.
    Q_PROPERTY(qreal clockFill MEMBER clockFill_ NOTIFY clockChanged)
    /// Degrees clockwise from twelve o'clock.
    Q_PROPERTY(qreal handAngle MEMBER handAngle_ NOTIFY clockChanged)
    Q_PROPERTY(QString timeText READ getTimeText NOTIFY clockChanged)
    Q_PROPERTY(int stepCount READ stepCount CONSTANT)
    /// -1 for none.
    Q_PROPERTY(int highlighted READ highlighted NOTIFY buttonsChanged)
    Q_PROPERTY(QList<bool> usable READ usable NOTIFY buttonsChanged)

public:
    /// "7:05".
    static QString minutesAndSeconds(float seconds);

    Q_INVOKABLE void press(int button);

    /// Once per frame.
    void update();
    void clear() { handAngle_ = 0; }

    QString getTimeText() const { return minutesAndSeconds(timeLeft_); }
    static int stepCount();
    int highlighted() const { return buttons_.highlighted; }
    QList<bool> usable() const;

Q_SIGNALS:
    void clockChanged();
    void buttonsChanged();

private:
    struct Buttons {
        int highlighted = -1;
        bool locked = true;
        bool canPause = false;

        bool operator==(const Buttons&) const = default;
    };

    void refreshButtons();

    Buttons buttons_;
    qreal clockFill_ = 0;
    qreal handAngle_ = 0;
    float timeLeft_ = 0;
};

}  // namespace Tovrane

/*
 * Mirrors a popup's state in properties that QML can bind to, and takes the user's answers back
 * through invokable methods. `StageController::refresh` calls `refresh` after the frame's tick, so
 * the overlay follows the state that the tick left. The plain values share one signal, while the
 * buttons and entries are keyed lists that report their own changes.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "widgets/keyed_list_model.hpp"

namespace Tovrane {

/// Shows the current scene's `PopUpManager`.
class PopUpController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The stage owns it")
    Q_PROPERTY(bool dimmed MEMBER dimmed_ NOTIFY changed)
    Q_PROPERTY(bool shown MEMBER shown_ NOTIFY changed)
    Q_PROPERTY(QString message MEMBER message_ NOTIFY changed)
    Q_PROPERTY(QString title MEMBER title_ NOTIFY changed)
    Q_PROPERTY(QString headerPicture MEMBER headerPicture_ NOTIFY changed)
    Q_PROPERTY(QStringList slotPictures MEMBER slotPictures_ NOTIFY changed)
    Q_PROPERTY(QString slotLabel MEMBER slotLabel_ NOTIFY changed)
    Q_PROPERTY(bool listShown MEMBER listShown_ NOTIFY changed)
    Q_PROPERTY(bool offersChoices MEMBER offersChoices_ NOTIFY changed)
    Q_PROPERTY(Tovrane::KeyedListModel* buttons READ buttons CONSTANT)
    Q_PROPERTY(Tovrane::KeyedListModel* entries READ entries CONSTANT)

public:
    void refresh();

    // The list's address stays the same for the controller's whole life, so the property can be
    // CONSTANT. QML follows the contents through the model's signals.
    KeyedListModel* buttons() { return &buttons_; }
    KeyedListModel* entries() { return &entries_; }

    /// By the key of a row of `buttons`.
    Q_INVOKABLE void press(int button);
    Q_INVOKABLE void pressFocused();
    /// Nothing when the box has no Cancel.
    Q_INVOKABLE void pressCancel();
    Q_INVOKABLE void choose(int entry);

Q_SIGNALS:
    // One emission makes QML read all the plain properties again.
    void changed();

private:
    bool dimmed_ = false;
    bool shown_ = false;
    QString message_;
    QString title_;
    QString headerPicture_;
    QStringList slotPictures_;
    QString slotLabel_;
    bool listShown_ = false;
    bool offersChoices_ = false;
    // The model adds the role "key" itself.
    KeyedListModel buttons_{"name", "caption", "main"};
    KeyedListModel entries_{"label", "note"};
};

}  // namespace Tovrane

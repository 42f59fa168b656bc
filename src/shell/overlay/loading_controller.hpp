/*
 * Declares the QML face of the loader and the tip window, a set of cached values that change only
 * in refresh().
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace Tovrane {

/// Shows the current scene's `TipManager`: the loader and the tip window.
class LoadingController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The stage owns it")
    Q_PROPERTY(bool loading MEMBER loading_ NOTIFY changed)
    Q_PROPERTY(QString message MEMBER message_ NOTIFY changed)
    Q_PROPERTY(bool abortable MEMBER abortable_ NOTIFY changed)
    Q_PROPERTY(bool tipShown MEMBER tipShown_ NOTIFY changed)
    Q_PROPERTY(bool tipButtonsShown MEMBER tipButtonsShown_ NOTIFY changed)
    Q_PROPERTY(QString tipHeading MEMBER tipHeading_ NOTIFY changed)
    Q_PROPERTY(QString tipTitle MEMBER tipTitle_ NOTIFY changed)
    Q_PROPERTY(QString tipText MEMBER tipText_ NOTIFY changed)
    Q_PROPERTY(QString tipPicture MEMBER tipPicture_ NOTIFY changed)

public:
    // Nothing here watches the manager, so the owner has to call this again whenever its state may
    // have changed.
    void refresh();

    // Like the three tip calls below, this does nothing while there is no manager.
    Q_INVOKABLE void abort();
    Q_INVOKABLE void nextTip();
    Q_INVOKABLE void previousTip();
    Q_INVOKABLE void closeTip();

Q_SIGNALS:
    // Shared by all the properties, so one emission makes QML read each of them again.
    void changed();

private:
    bool loading_ = false;
    QString message_;
    bool abortable_ = false;
    bool tipShown_ = false;
    // This and the tip texts below are brought up to date only while tipShown_ is true.
    bool tipButtonsShown_ = false;
    QString tipHeading_;
    QString tipTitle_;
    QString tipText_;
    QString tipPicture_;
};

}  // namespace Tovrane

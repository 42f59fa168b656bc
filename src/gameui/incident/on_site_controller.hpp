#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "engine/ref.hpp"
#include "gameui/incident/on_site_rows.hpp"
#include "gameui/incident/report_window.hpp"

namespace Tovrane {

/// Shows the on-site tab of the open incident window to QML. Entries are named by their rows' keys.
class OnSiteController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the incident window's controller")
    Q_PROPERTY(Tovrane::KeyedListModel* crew READ crew CONSTANT)
    Q_PROPERTY(Tovrane::KeyedListModel* elements READ elements CONSTANT)
    /// The keys of the two linked entries; 0 while there is no line.
    Q_PROPERTY(int linkedMember READ linkedMember NOTIFY changed)
    Q_PROPERTY(int linkedElement READ linkedElement NOTIFY changed)
    Q_PROPERTY(bool linkIsFight READ linkIsFight NOTIFY changed)
    /// The name of the member whom the next tap on an element sends there; empty for none.
    Q_PROPERTY(QString pickedName READ pickedName NOTIFY changed)

public:
    /// Follows the window's tab; an empty `window` empties the lists.
    void show(Ref<ReportWindow> window);

    Q_INVOKABLE void click(int key);
    Q_INVOKABLE void pointerEntered(int key);
    Q_INVOKABLE void pointerLeft();

    KeyedListModel* crew() { return &crew_; }
    KeyedListModel* elements() { return &elements_; }
    int linkedMember() const { return link_.member; }
    int linkedElement() const { return link_.element; }
    bool linkIsFight() const { return link_.fighting; }
    QString pickedName() const { return pickedName_; }

Q_SIGNALS:
    void changed();

private:
    OnSiteDetailsPanel* panel() const { return window_ ? window_->onSiteDetailsPanel() : nullptr; }
    void refresh();

    Ref<ReportWindow> window_;
    OnSiteRows crew_;
    OnSiteRows elements_;
    OnSiteDetailsPanel::Link link_;
    QString pickedName_;
};

}  // namespace Tovrane

#pragma once

#include <functional>

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/foundation/singleton.hpp"
#include "gameui/incident/on_site_controller.hpp"
#include "gameui/incident/report_details_panel.hpp"
#include "gameui/incident/report_window.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane {

/// What `IncidentWindowView.qml` shows of the open window, apart from the call and the on-site tab.
struct IncidentWindowState {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(int tab MEMBER tab)
    Q_PROPERTY(QList<int> closedTabs MEMBER closedTabs)
    Q_PROPERTY(bool minimized MEMBER minimized)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString policeLine MEMBER policeLine)
    Q_PROPERTY(QString medicalLine MEMBER medicalLine)
    Q_PROPERTY(QString fireLine MEMBER fireLine)
    Q_PROPERTY(bool offersIgnore MEMBER offersIgnore)
    Q_PROPERTY(bool offersWait MEMBER offersWait)
    Q_PROPERTY(bool offersCallAll MEMBER offersCallAll)
    Q_PROPERTY(bool offersClose MEMBER offersClose)
    Q_PROPERTY(bool offersSlide MEMBER offersSlide)

public:
    bool operator==(const IncidentWindowState&) const = default;

    int tab = 0;
    /// The tabs that cannot be opened now.
    QList<int> closedTabs;
    bool minimized = false;
    QString icon;
    QString title;
    QString description;
    QString policeLine;
    QString medicalLine;
    QString fireLine;
    bool offersIgnore = false;
    bool offersWait = false;
    bool offersCallAll = false;
    bool offersClose = false;
    bool offersSlide = false;
};

/// Supplies the incidents with their windows, and shows whichever is open to QML. Windows come and go with
/// their incidents, so QML only ever sees this copy of one.
class IncidentWindowController : public QObject, public Singleton<IncidentWindowController> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game scene makes it")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    /// Keeps its last value while no window is open.
    Q_PROPERTY(Tovrane::IncidentWindowState frame READ frame NOTIFY frameChanged)
    Q_PROPERTY(bool locating READ locating NOTIFY addressChanged)
    Q_PROPERTY(qreal locatingProgress READ locatingProgress NOTIFY addressChanged)
    Q_PROPERTY(QString street READ street NOTIFY addressChanged)
    Q_PROPERTY(QString coordinates READ coordinates NOTIFY addressChanged)
    Q_PROPERTY(Tovrane::OnSiteController* onSite READ onSite CONSTANT)
    /// The controller of the call tab while that is open, else nothing. As a list, so that QML drops the
    /// call's view before its controller goes.
    Q_PROPERTY(QVariant openCall READ openCall NOTIFY openCallChanged)

public:
    enum Tab { Details, Call, OnSite };
    Q_ENUM(Tab)

    Q_INVOKABLE void chooseTab(int tab);
    Q_INVOKABLE void ignore();
    Q_INVOKABLE void wait();
    Q_INVOKABLE void callAll();
    Q_INVOKABLE void close();
    Q_INVOKABLE void toggleMinimized();
    Q_INVOKABLE void addressClick();

    /// Empty while none is open.
    Ref<ReportWindow> openWindow() const;
    bool shown() const { return shown_; }
    const IncidentWindowState& frame() const { return frame_; }
    bool locating() const { return address_.locating; }
    qreal locatingProgress() const { return address_.progress; }
    QString street() const { return toQt(address_.street); }
    QString coordinates() const { return toQt(address_.lonlat); }
    QVariant openCall() const { return QVariant::fromValue(openCall_); }
    OnSiteController* onSite() { return &onSite_; }

Q_SIGNALS:
    void shownChanged();
    void frameChanged();
    void addressChanged();
    void openCallChanged();
    /// Something in the open window needs the player's eye.
    void blinked();

private:
    void InitializeSingleton() override;
    void update() override;
    void refresh();
    void showCall(Ref<TalkDetailsPanel> panel);
    void onOpenWindow(const std::function<void(ReportWindow&)>& action);

    bool shown_ = false;
    IncidentWindowState frame_;
    AddressPanel address_;
    OnSiteController onSite_;
    Ref<TalkDetailsPanel> talkPanel_;
    QObjectList openCall_;
};

}  // namespace Tovrane

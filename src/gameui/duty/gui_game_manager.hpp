#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/duty/screens/duty_screen.hpp"
#include "core/foundation/singleton.hpp"
#include "gameui/duty/news_top_panel.hpp"
#include "gameui/duty/reports_tab.hpp"
#include "gameui/duty/time_left.hpp"
#include "gameui/duty/units_tab.hpp"

namespace Tovrane {

/// What the frame of the duty screen shows.
struct DutyFrame {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(bool deploying MEMBER deploying)
    Q_PROPERTY(bool ringing MEMBER ringing)
    Q_PROPERTY(int newReports MEMBER newReports)
    Q_PROPERTY(float reputation MEMBER reputation)

public:
    bool operator==(const DutyFrame&) const = default;

    bool shown = false;
    bool deploying = false;
    bool ringing = false;
    /// Incidents that the player has not opened yet.
    int newReports = 0;
    float reputation = 0;
};

/// The duty screen around the map: top bar, ringing call, new-incident and start buttons. It brings the two
/// lists with it. The rules keep the state; this reads it for as long as the screen is shown.
class GUIGameManager : public QObject, public Singleton<GUIGameManager>, public DutyScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The game scene makes it")
    Q_PROPERTY(Tovrane::DutyFrame frame READ frame NOTIFY frameChanged)
    /// The lists and the ticker have made way for a call.
    Q_PROPERTY(bool isHidden READ isHidden NOTIFY frameChanged)
    /// The share of the time to answer that is left.
    Q_PROPERTY(qreal timeToAnswer MEMBER timeToAnswer_ NOTIFY timeToAnswerChanged)
    Q_PROPERTY(Tovrane::TimeLeft* clock READ clock CONSTANT)
    Q_PROPERTY(Tovrane::NewsTopPanel* news READ news CONSTANT)
    Q_PROPERTY(Tovrane::ReportsTab* reportsTab READ reportsTab CONSTANT)
    Q_PROPERTY(Tovrane::UnitsTab* unitsTab READ unitsTab CONSTANT)

public:
    /// Asks whether to leave.
    Q_INVOKABLE void back();
    Q_INVOKABLE void startDuty();
    Q_INVOKABLE void answerCall();
    Q_INVOKABLE void openNewReport();

    void addNewText(const Ref<PoliceBase>& reporter, const std::string& text) override;
    void clearTopPanel() override;
    void hideHUD() override { setHidden(true); }
    void showHUD() override { setHidden(false); }

    const DutyFrame& frame() const { return frame_; }
    bool isHidden() const { return isHidden_; }
    TimeLeft* clock() { return &clock_; }
    NewsTopPanel* news() { return &news_; }
    ReportsTab* reportsTab() const { return ReportsTab::instance; }
    UnitsTab* unitsTab() const { return UnitsTab::instance; }

Q_SIGNALS:
    void frameChanged();
    void timeToAnswerChanged();

private:
    void InitializeSingleton() override;
    void update() override;
    void refreshFrame();
    void refreshLists();
    void resetLists();
    void setHidden(bool hidden);

    DutyFrame frame_;
    TimeLeft clock_;
    NewsTopPanel news_;
    qreal timeToAnswer_ = 1;
    bool isHidden_ = false;
    /// On the real clock.
    double nextListRefresh_ = 0;
    /// The rows' texts are put together here, so a new language must rebuild all of them.
    bool languageChanged_ = false;
};

}  // namespace Tovrane

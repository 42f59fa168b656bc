#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointF>
#include <vector>

#include "core/duty/screens/tutorial.hpp"
#include "core/foundation/singleton.hpp"
#include "engine/ref.hpp"

namespace Tovrane {

class ReportWindow;

/// Guides the player through a first duty and, separately, through a first sector search. Both lessons are
/// one state machine, moved on by the actions that the rules report.
class TutorialManager : public QObject, public Singleton<TutorialManager>, public Tutorial {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene creates it")
    Q_PROPERTY(bool panelShown MEMBER panelShown_ NOTIFY changed)
    Q_PROPERTY(bool okShown MEMBER okShown_ NOTIFY changed)
    Q_PROPERTY(QString phase READ phaseName NOTIFY changed)
    /// The open incident window's Wait is the one thing the lesson wants pressed there.
    Q_PROPERTY(bool waitHighlighted MEMBER waitHighlighted_ NOTIFY changed)

public:
    void notifyAction(TUTORIALACTION action) override;
    void startTutorial() override;
    void turnOffTutorial() override;
    bool canStartSearchTutorial() const override;
    void startSearchTutorial() override;
    void hidePanel() override;

    Q_INVOKABLE void notifyButtonOK();
    /// Asks whether to skip, or answers that question with no.
    Q_INVOKABLE void notifyButtonSKIP();
    /// Moves the map by this much of the world, so that a pin that the lesson points at comes out from under
    /// a bar or a sheet.
    Q_INVOKABLE void moveMapBy(QPointF offset);

    /// As it stands in the keys of the texts and the names of the voice clips.
    QString phaseName() const;

Q_SIGNALS:
    void changed();

private:
    /// One row of the state machine.
    struct Transition;
    static const Transition* findTransition(TUTORIAL_PHASE phase, TUTORIALACTION action);

    void InitializeSingleton() override;
    void update() override;

    void follow(const Transition& transition);
    void setState(TUTORIAL_PHASE phase);
    void begin(TUTORIAL_PHASE phase);
    void end();
    void newCorutine(Routine routine);

    void flashLabels();
    void stopFlashingLabels();
    void scheduleIncident();
    void pointToWait();
    void followHighlightedWait();
    void restoreMapLimits();
    void scheduleCall();
    void pauseCall();
    void resumeCall();
    void graduate();
    void openSearchWindow();
    void adoptSelectedUnit();

    Routine tutorialObjects();
    Routine tutorialReport();
    Routine newcall();

    bool panelShown_ = false;
    bool okShown_ = false;
    bool waitHighlighted_ = false;
    /// The window whose Wait is highlighted while it is open.
    Ref<ReportWindow> highlightedWindow_;
    Engine::RoutineHandle tutorialCorutine_;
    /// Not tracked: no other routine of the lesson replaces it.
    Engine::RoutineHandle lessonCall_;
    /// The lesson's incident on its way when the lesson was turned off.
    Engine::RoutineHandle lessonIncident_;

    /// The map has been moved past the limits of a drag to show a pin, for as long as the lesson points at
    /// it or at the way to it.
    bool mapLimitsLifted_ = false;
    /// Where a "no" to the skip question returns to.
    TUTORIAL_PHASE prevstate_ = TUTORIAL_PHASE::OFF;
    /// What happened while that question stood.
    std::vector<TUTORIALACTION> missed_;
};

}  // namespace Tovrane

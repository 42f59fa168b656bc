#include <algorithm>
#include <array>

#include "core/duty/game_manager.hpp"
#include "core/services/tip_manager.hpp"
#include "field/scene/event_scene.hpp"
#include "field/units/police_base.hpp"
#include "gameui/tutorial/tutorial_manager.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"

namespace Tovrane {
namespace {

using P = TUTORIAL_PHASE;
using A = TUTORIALACTION;

/// What a transition does to the panel, or to its OK button. Neither changes unless the row says so.
enum class Show {
    Same,
    Shown,
    Hidden,
};

template <class Predicate>
bool anyIncident(Predicate holds) {
    return std::ranges::any_of(GameManager::instance->reportList,
                               [&](const auto& marker) { return holds(*marker->reportInstance); });
}

bool isSearch(const ReportInstance& report) {
    return report.isKind("marker");
}

/// Once the unit is on site, closing the incident's window leads on to the call, and closing the call's
/// window before it is talked leads past the call. A window that only makes room for another, or opens again,
/// has not been closed by the player: a unit's arrival opens its incident's window again in a wide window,
/// and answering the call replaces that window, which taken as closes would skip the whole call.
bool waitsForTheWindowToBeClosed(P phase) {
    return phase == P::SHOWONSITE || phase == P::SHOWONSITE2_MOBILE || phase == P::CALL;
}

/// A window that closes with its incident has not been closed by the player either. On site that still
/// leads on to the call, as the incident is over; but the call lesson goes on waiting for its own call.
bool isPassedOver(P phase) {
    const GameManager& duty = *GameManager::instance;
    return (duty.isReplacingWindow() && waitsForTheWindowToBeClosed(phase)) ||
           (duty.isDiscardingWindow() && phase == P::CALL);
}

}  // namespace

struct TutorialManager::Transition {
    P from;
    A action;
    P to;
    Show panel = Show::Same;
    Show ok = Show::Same;
    void (TutorialManager::*also)() = nullptr;
    /// Only the phase changes: its text and voice stay those of the phase before.
    bool quietly = false;
};

const TutorialManager::Transition* TutorialManager::findTransition(P phase, A action) {
    using enum Show;
    using Self = TutorialManager;
    static constexpr Transition kTable[] = {
        // The first duty: management and deployment
        {P::PREPARE, A::TIPOFF, P::START},
        {P::START, A::OK, P::INFO_1},
        {P::INFO_1, A::OK, P::INFO_2, Same, Hidden},
        {P::INFO_2, A::DEPLOYMENT, P::SELECT_MOBILE},
        {P::SELECT_MOBILE, A::SELECT, P::SEND_MOBILE},
        {P::SEND_MOBILE, A::SEND, P::INFO_GO, Same, Shown},
        {P::INFO_GO, A::OK, P::BASES_MOBILE, Same, Same, &Self::flashLabels},
        {P::BASES_MOBILE, A::OK, P::DEPLOY_MOBILE, Same, Hidden, &Self::stopFlashingLabels},
        {P::DEPLOY_MOBILE, A::STARTDUTY, P::WAIT, Same, Same, &Self::scheduleIncident},

        // Its incident. A unit that arrives early passes through SENTOK, whose OK is shown straight away.
        {P::WAIT, A::NEWREPORT, P::REPORT},
        {P::REPORT, A::NEWREPORTCLICK, P::REPORT, Hidden, Same, &Self::pointToWait},
        {P::REPORT, A::UNITARRIVE, P::SHOWONSITE, Same, Shown},
        {P::REPORT, A::REPORTRESOLVED, P::CALL, Same, Hidden, &Self::scheduleCall},
        {P::REPORT, A::REPORTOFF, P::SENDUNIT_MOBILE, Shown},
        {P::SENDUNIT_MOBILE, A::UNITSENT, P::SENTOK, Same, Hidden},
        {P::SENDUNIT_MOBILE, A::UNITARRIVE, P::SHOWONSITE, Same, Shown},
        {P::SENDUNIT_MOBILE, A::SENTWRONG, P::SENTWRONG},
        {P::SENTWRONG, A::UNITSENT, P::SENTOK},
        {P::SENTOK, A::UNITARRIVE, P::SHOWONSITE, Same, Shown},
        {P::SHOWONSITE, A::OK, P::SHOWONSITE2_MOBILE, Same, Shown},
        {P::SHOWONSITE, A::REPORTOFF, P::CALL, Shown, Same, &Self::scheduleCall},
        {P::SHOWONSITE2_MOBILE, A::OK, P::SHOWONSITE2_MOBILE, Hidden, Hidden},
        {P::SHOWONSITE2_MOBILE, A::REPORTOFF, P::CALL, Shown, Same, &Self::scheduleCall},

        // Its call
        {P::CALL, A::ANSWERCALL, P::CALL, Hidden},
        {P::CALL, A::FIRSTOPTION, P::CONVERSATION, Shown, Shown, &Self::pauseCall},
        {P::CALL, A::CALLFAILED, P::CALL, Same, Same, &Self::scheduleCall},
        {P::CALL, A::REPORTOFF, P::CARRYON, Shown, Shown},
        {P::CONVERSATION, A::OK, P::CONVERSATION, Hidden, Hidden, &Self::resumeCall},
        {P::CONVERSATION, A::REPORTOFF, P::DECISION, Shown},
        {P::CONVERSATION, A::IGNORE, P::CARRYON, Shown, Shown},
        {P::DECISION, A::UNITSENT, P::CARRYON, Same, Shown},
        {P::DECISION, A::IGNORE, P::CARRYON, Same, Shown},
        {P::DECISION, A::CONVRESOLVED, P::CARRYON, Same, Shown},
        {P::DECISION, A::SENTWRONG, P::CARRYON, Same, Shown},
        {P::CARRYON, A::OK, P::CARRYON, Same, Same, &Self::graduate},

        // The first search
        {P::START_SEARCH, A::OK, P::SEND_UNIT_TO_MARKER, Same, Hidden},
        {P::SEND_UNIT_TO_MARKER, A::SEND_UNIT_TO_MARKER, P::AUTO_SEARCH, Same, Shown,
         &Self::openSearchWindow},
        {P::AUTO_SEARCH, A::OK, P::MANUAL_SEARCH},
        {P::MANUAL_SEARCH, A::OK, P::SELECT_UNIT_TO_SEARCH, Same, Hidden},
        {P::SELECT_UNIT_TO_SEARCH, A::SELECT_UNIT_TO_SEARCH, P::SEND_UNIT_TO_SEARCH, Same, Same,
         &Self::adoptSelectedUnit},
        {P::SEND_UNIT_TO_SEARCH, A::SEND_UNIT_TO_SEARCH, P::STAY, Same, Shown},
        {P::STAY, A::OK, P::CLEAR, Same, Hidden},
        {P::CLEAR, A::NOTFOUND, P::NOTFOUND, Same, Same, nullptr, /*quietly=*/true},
        {P::NOTFOUND, A::FOUND, P::FOUND, Same, Shown},
        {P::FOUND, A::OK, P::FOUND, Same, Same, &Self::turnOffTutorial},

        {P::SURESKIP, A::OK, P::SURESKIP, Same, Same, &Self::turnOffTutorial},
    };
    const auto* row = std::ranges::find_if(
        kTable, [&](const Transition& each) { return each.from == phase && each.action == action; });
    return row == std::end(kTable) ? nullptr : row;
}

void TutorialManager::notifyAction(A action) {
    // No lesson can go on without its duty, and a running one would refuse the next deployment.
    if (action == A::ENDDUTY) {
        lessonCall_.stop();
        lessonIncident_.stop();
        return end();
    }
    if (action == A::REPORTOFF && isPassedOver(state == P::SURESKIP ? prevstate_ : state)) return;
    if (state == P::SURESKIP && action != A::OK) return missed_.push_back(action);
    if (state == P::STAY && !(unitToSearch && unitToSearch->inSearchArea)) return;
    if (const Transition* transition = findTransition(state, action)) follow(*transition);
}

void TutorialManager::follow(const Transition& transition) {
    if (transition.panel != Show::Same) panelShown_ = transition.panel == Show::Shown;
    if (transition.ok != Show::Same) okShown_ = transition.ok == Show::Shown;
    // A row that stays in its phase does not say its text again.
    if (transition.quietly || transition.to == state) {
        state = transition.to;
    } else {
        setState(transition.to);
    }
    Q_EMIT changed();
    if (transition.also) (this->*transition.also)();
}

void TutorialManager::update() {
    followHighlightedWait();
    restoreMapLimits();
    if (!isRolling()) return;
    // A player who is ahead of the lesson would wait for an action that has come and gone.
    const GameManager& duty = *GameManager::instance;
    if (state == P::PREPARE) {
        const TipManager& tips = *TipManager::instance;
        if (duty.levelData && !tips.loader && !tips.tip) notifyAction(A::TIPOFF);
    } else if (state >= P::SENDUNIT_MOBILE && state <= P::SHOWONSITE2_MOBILE) {
        if (duty.reportList.empty())
            follow({state, A::REPORTRESOLVED, P::CALL, Show::Shown, Show::Hidden,
                    &TutorialManager::scheduleCall});
    } else if (state == P::DECISION) {
        // A unit that got there by itself decides nothing: only a call that is over leaves nothing to decide.
        if (!anyIncident([](const ReportInstance& report) { return report.conversation != nullptr; }))
            notifyAction(A::CONVRESOLVED);
    } else if (searchTutorialEnabled && state != P::FOUND) {
        const bool unitAtMarker = anyIncident([](const ReportInstance& report) {
            return isSearch(report) && !report.eventScene->squadsOnSite.empty();
        });
        if (state == P::SEND_UNIT_TO_MARKER && unitAtMarker) notifyAction(A::SEND_UNIT_TO_MARKER);
        if (!anyIncident(isSearch)) turnOffTutorial();
    }
}

}  // namespace Tovrane

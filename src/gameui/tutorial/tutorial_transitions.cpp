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

/// What the player sees after a transition.
enum class Panel {
    Text,        ///< the next phase's text, until the player has done what it asks
    TextWithOk,  ///< the same, until OK
    Hidden,
    Unchanged,
};

template <class Predicate>
bool anyIncident(Predicate holds) {
    return std::ranges::any_of(GameManager::instance->reportList,
                               [&](const auto& marker) { return holds(*marker->reportInstance); });
}

bool isSearch(const ReportInstance& report) {
    return report.isKind("marker");
}

}  // namespace

struct TutorialManager::Transition {
    P from;
    A action;
    P to;
    Panel panel;
    void (TutorialManager::*also)() = nullptr;
};

const TutorialManager::Transition* TutorialManager::findTransition(P phase, A action) {
    using enum Panel;
    using Self = TutorialManager;
    static constexpr Transition kTable[] = {
        // The first duty: management and deployment
        {P::PREPARE, A::TIPOFF, P::START, TextWithOk},
        {P::START, A::OK, P::INFO_1, TextWithOk},
        {P::INFO_1, A::OK, P::INFO_2, Text},
        {P::INFO_2, A::DEPLOYMENT, P::SELECT_MOBILE, Text},
        {P::SELECT_MOBILE, A::SELECT, P::SEND_MOBILE, Text},
        {P::SEND_MOBILE, A::SEND, P::INFO_GO, TextWithOk},
        {P::INFO_GO, A::OK, P::BASES_MOBILE, TextWithOk, &Self::flashLabels},
        {P::BASES_MOBILE, A::OK, P::DEPLOY_MOBILE, Text, &Self::stopFlashingLabels},
        {P::DEPLOY_MOBILE, A::STARTDUTY, P::WAIT, Text, &Self::scheduleIncident},

        // Its incident
        {P::WAIT, A::NEWREPORT, P::REPORT, Text},
        {P::REPORT, A::NEWREPORTCLICK, P::REPORT, Hidden, &Self::pointToWait},
        {P::REPORT, A::UNITARRIVE, P::SHOWONSITE, TextWithOk},
        {P::REPORT, A::REPORTRESOLVED, P::CALL, Text, &Self::scheduleCall},
        {P::REPORT, A::REPORTOFF, P::SENDUNIT_MOBILE, Text},
        {P::SENDUNIT_MOBILE, A::UNITSENT, P::SENTOK, Text},
        {P::SENDUNIT_MOBILE, A::UNITARRIVE, P::SHOWONSITE, TextWithOk},
        {P::SENDUNIT_MOBILE, A::SENTWRONG, P::SENTWRONG, Text},
        {P::SENTWRONG, A::UNITSENT, P::SENTOK, Text},
        {P::SENTOK, A::UNITARRIVE, P::SHOWONSITE, TextWithOk},
        {P::SHOWONSITE, A::OK, P::SHOWONSITE2_MOBILE, TextWithOk},
        {P::SHOWONSITE, A::REPORTOFF, P::CALL, Text, &Self::scheduleCall},
        {P::SHOWONSITE2_MOBILE, A::OK, P::SHOWONSITE2_MOBILE, Hidden},
        {P::SHOWONSITE2_MOBILE, A::REPORTOFF, P::CALL, Text, &Self::scheduleCall},

        // Its call
        {P::CALL, A::ANSWERCALL, P::CALL, Hidden},
        {P::CALL, A::FIRSTOPTION, P::CONVERSATION, TextWithOk, &Self::pauseCall},
        {P::CALL, A::CALLFAILED, P::CALL, Unchanged, &Self::scheduleCall},
        {P::CALL, A::REPORTOFF, P::CARRYON, TextWithOk},
        {P::CONVERSATION, A::OK, P::CONVERSATION, Hidden, &Self::resumeCall},
        {P::CONVERSATION, A::REPORTOFF, P::DECISION, Text},
        {P::CONVERSATION, A::IGNORE, P::CARRYON, TextWithOk},
        {P::DECISION, A::UNITSENT, P::CARRYON, TextWithOk},
        {P::DECISION, A::IGNORE, P::CARRYON, TextWithOk},
        {P::DECISION, A::CONVRESOLVED, P::CARRYON, TextWithOk},
        {P::DECISION, A::SENTWRONG, P::CARRYON, TextWithOk},
        {P::CARRYON, A::OK, P::CARRYON, Hidden, &Self::graduate},

        // The first search
        {P::START_SEARCH, A::OK, P::SEND_UNIT_TO_MARKER, Text},
        {P::SEND_UNIT_TO_MARKER, A::SEND_UNIT_TO_MARKER, P::AUTO_SEARCH, TextWithOk, &Self::openSearchWindow},
        {P::AUTO_SEARCH, A::OK, P::MANUAL_SEARCH, TextWithOk},
        {P::MANUAL_SEARCH, A::OK, P::SELECT_UNIT_TO_SEARCH, Text},
        {P::SELECT_UNIT_TO_SEARCH, A::SELECT_UNIT_TO_SEARCH, P::SEND_UNIT_TO_SEARCH, Text,
         &Self::adoptSelectedUnit},
        {P::SEND_UNIT_TO_SEARCH, A::SEND_UNIT_TO_SEARCH, P::STAY, TextWithOk},
        {P::STAY, A::OK, P::CLEAR, Text},
        {P::CLEAR, A::NOTFOUND, P::NOTFOUND, Unchanged},
        {P::NOTFOUND, A::FOUND, P::FOUND, TextWithOk},
        {P::FOUND, A::OK, P::FOUND, Hidden, &Self::turnOffTutorial},

        {P::SURESKIP, A::OK, P::SURESKIP, Hidden, &Self::turnOffTutorial},
    };
    const auto* row = std::ranges::find_if(
        kTable, [&](const Transition& each) { return each.from == phase && each.action == action; });
    return row == std::end(kTable) ? nullptr : row;
}

void TutorialManager::notifyAction(A action) {
    // No lesson can go on without its duty, and a running one would refuse the next deployment.
    if (action == A::ENDDUTY) return end();
    if (state == P::SURESKIP && action != A::OK) return missed_.push_back(action);
    if (state == P::STAY && !(unitToSearch && unitToSearch->inSearchArea)) return;
    if (const Transition* transition = findTransition(state, action)) follow(*transition);
}

void TutorialManager::follow(const Transition& transition) {
    if (transition.panel == Panel::Unchanged) {
        state = transition.to;
    } else {
        panelShown_ = transition.panel != Panel::Hidden;
        okShown_ = transition.panel == Panel::TextWithOk;
        if (panelShown_) setState(transition.to);
    }
    Q_EMIT changed();
    if (transition.also) (this->*transition.also)();
}

void TutorialManager::update() {
    followHighlightedWait();
    if (!isRolling()) return;
    // A player who is ahead of the lesson would wait for an action that has come and gone.
    const GameManager& duty = *GameManager::instance;
    if (state == P::PREPARE) {
        const TipManager& tips = *TipManager::instance;
        if (duty.levelData && !tips.loader && !tips.tip) notifyAction(A::TIPOFF);
    } else if (state >= P::SENDUNIT_MOBILE && state <= P::SHOWONSITE2_MOBILE) {
        if (duty.reportList.empty())
            follow({state, A::REPORTRESOLVED, P::CALL, Panel::Text, &TutorialManager::scheduleCall});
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

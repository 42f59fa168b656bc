#include "core/duty/game_manager.hpp"
#include "engine/clock.hpp"
#include "engine/random.hpp"
#include "gameui/call/call_panel_controller.hpp"
#include "gameui/duty/gui_game_manager.hpp"
#include "gameui/incident/incident_window_controller.hpp"
#include "gameui/management/managment_manager.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/on_end_parser.hpp"
#include "incidents/calls/talk_details_panel.hpp"
#include "incidents/report_instance.hpp"
#include "play/controls.hpp"
#include "play/dispatcher.hpp"
#include "play/player.hpp"
#include "play/staffing.hpp"

namespace Tovrane::Play {
namespace {

/// Real seconds from one decision to the next, about a practised person's pace.
constexpr double kReactionTime = 1;

// A program cannot understand a caller. These two stand in for that, and are all that this player knows
// beyond what the screens show.

bool endsTheCallRashly(const TalkButton& answer) {
    return std::ranges::any_of(
        OnEndParser::split(answer.element->actionOnEnd), [](const std::string& action) {
            const auto kind = OnEndParser::kindOf(action);
            return kind == OnEndParser::Kind::Hangup || kind == OnEndParser::Kind::GuardFailed;
        });
}

bool needsNoUnit(const ReportInstance& incident) {
    return incident.conversation && incident.finalOpinion < 0 &&
           incident.getBaseIgnoreOpinion() >= incident.finalOpinion;
}

class GoodPlayer final : public Player {
public:
    explicit GoodPlayer(std::uint64_t seed) : random_(seed) {}

    void act() override {
        if (Engine::clock().now < nextDecision_) return;
        nextDecision_ = Engine::clock().now + kReactionTime;
        if (Controls::clearTheWay()) return;

        const GameManager& game = *GameManager::instance;
        if (!game.dutyMode) {
            if (ManagmentManager::instance->takesInput()) Staffing::buildUp();
            Controls::goOnDuty();
        } else if (game.isRollingConversation()) {
            talk();
        } else if (IncidentWindowController::instance->shown()) {
            leaveWindow();
        } else if (!game.newCallButton.hidden) {
            GUIGameManager::instance->answerCall();
        } else {
            dispatcher_.giveAnOrder();
        }
    }

private:
    /// Hears the caller out, but does not know the best answer from the others.
    void talk() {
        CallPanelController* controls = Controls::openCall();
        const auto call = GameManager::instance->DisplayedReport->talkPanel();
        if (!controls || !call || call->options().empty()) return;
        std::vector<TalkButton> answers = call->options();
        if (!std::ranges::all_of(answers, endsTheCallRashly)) std::erase_if(answers, endsTheCallRashly);
        controls->choose(QString::fromStdString(random_.pick(answers).element->id));
    }

    void leaveWindow() {
        IncidentWindowController& window = *IncidentWindowController::instance;
        const auto open = window.openWindow();
        if (!open) return;
        if (window.frame().offersIgnore && needsNoUnit(open->report())) return window.ignore();
        if (window.frame().offersWait) window.wait();
        dispatcher_.giveAnOrder();
    }

    Engine::Random random_;
    Dispatcher dispatcher_;
    double nextDecision_ = 0;
};

}  // namespace

std::unique_ptr<Player> makeGoodPlayer(std::uint64_t seed) {
    return std::make_unique<GoodPlayer>(seed);
}

}  // namespace Tovrane::Play

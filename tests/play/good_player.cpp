#include <set>

#include "core/duty/game_manager.hpp"
#include "engine/clock.hpp"
#include "engine/random.hpp"
#include "gameui/call/call_panel_controller.hpp"
#include "gameui/duty/gui_game_manager.hpp"
#include "gameui/incident/incident_window_controller.hpp"
#include "gameui/management/managment_manager.hpp"
#include "play/controls.hpp"
#include "play/dispatcher.hpp"
#include "play/player.hpp"
#include "play/staffing.hpp"
#include "widgets/keyed_list_model.hpp"

namespace Tovrane::Play {
namespace {

/// Real seconds from one decision to the next, about a practised person's pace.
constexpr double kReactionTime = 1;

class GoodPlayer final : public Player {
public:
    explicit GoodPlayer(std::uint64_t seed) : random_(seed) {}

    void act() override {
        if (Engine::clock().now < nextDecision_) return;
        nextDecision_ = Engine::clock().now + kReactionTime;
        if (Controls::clearTheWay()) return;

        const GameManager& game = *GameManager::instance;
        noteTheEndOfTheCall(game);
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
    /// Cannot tell the best answer from the others, so it hears the caller out: an answer that has ended a
    /// call before comes last.
    void talk() {
        CallPanelController* controls = Controls::openCall();
        if (!controls) return;
        KeyedListModel::Rows answers = controls->answers()->rows();
        if (answers.empty()) return;
        lastAnswer_.reset();
        const auto endsTheCall = [&](const KeyedListModel::Row& answer) {
            return callEnders_.contains(answer["label"].toString());
        };
        if (!std::ranges::all_of(answers, endsTheCall)) answers.removeIf(endsTheCall);
        const KeyedListModel::Row answer = random_.pick(answers);
        lastAnswer_ = {answer["label"].toString(), GameManager::instance->DisplayedReport};
        controls->choose(answer["key"].toString());
    }

    /// The last answer was followed by no other question: the call is over.
    void noteTheEndOfTheCall(const GameManager& game) {
        if (!lastAnswer_ ||
            (game.isRollingConversation() && game.DisplayedReport == lastAnswer_->call.lock()))
            return;
        callEnders_.insert(lastAnswer_->label);
        lastAnswer_.reset();
    }

    void leaveWindow() {
        IncidentWindowController& window = *IncidentWindowController::instance;
        if (!window.openWindow()) return;
        if (window.frame().offersWait) window.wait();
        dispatcher_.giveAnOrder();
    }

    struct Answer {
        QString label;
        std::weak_ptr<ReportInstance> call;
    };

    Engine::Random random_;
    Dispatcher dispatcher_;
    std::optional<Answer> lastAnswer_;
    /// The labels of the answers after which the caller had nothing more to say, in this run.
    std::set<QString> callEnders_;
    double nextDecision_ = 0;
};

}  // namespace

std::unique_ptr<Player> makeGoodPlayer(std::uint64_t seed) {
    return std::make_unique<GoodPlayer>(seed);
}

}  // namespace Tovrane::Play

/*
 * Polls the duty rules once per frame and publishes the result to QML. A fresh snapshot is
 * compared with the last one; then, while the duty screen is shown, the clock, the ringing call
 * and, at intervals, the two lists are brought up to date. Starting a duty, answering a call and
 * opening a report go to the rules first and then refresh the snapshot at once, without waiting
 * for the next frame.
 */
#include "gameui/duty/gui_game_manager.hpp"

#include <QMetaMethod>
#include <utility>

#include "core/duty/game_manager.hpp"
#include "core/model/level_data.hpp"
#include "core/services/game_orientation.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/clock.hpp"
#include "engine/scene.hpp"

namespace Tovrane {
namespace {

/// Real seconds. Rows show whole seconds at the finest, so rebuilding them in every frame would be waste.
constexpr double kListRefreshTime = 0.1;

DutyFrame frameOf(const GameManager& game) {
    // Away from the duty screen the default frame is returned before the level data is read, so
    // changes to the other values there count as no change.
    if (game.shownScreen != GameManager::Screen::Duty) return {};
    return {.shown = true,
            .deploying = game.deploymentMode,
            .ringing = !game.newCallButton.hidden,
            .newReports = static_cast<int>(game.queuedReportsList.size()),
            .reputation = game.levelData->statistics.reputation};
}

}  // namespace

void GUIGameManager::InitializeSingleton() {
    TabScrollController* reports = Engine::scene().create<ReportsTab>().tabController();
    TabScrollController* units = Engine::scene().create<UnitsTab>().tabController();
    reports->linkedTabScrollPanel = units;
    units->linkedTabScrollPanel = reports;
    ScreenOrientationComponent::onScreenOrientationChange.connect(*this, [this](auto) { resetLists(); });
    WendraxManager::languageLoaded.connect(*this, [this] { languageChanged_ = true; });
}

void GUIGameManager::update() {
    refreshFrame();
    if (!frame_.shown) return;
    clock_.update();
    if (frame_.ringing) {
        timeToAnswer_ = GameManager::instance->newCallButton.timeLeft / NewCallInd::TIME_TO_ANSWER;
        Q_EMIT timeToAnswerChanged();
    }
    // With nobody connected to the frame signal the lists are left alone, and a changed language
    // stays noted until a refresh uses it. With a view, a new language does not wait for the
    // interval.
    const bool hasView = isSignalConnected(QMetaMethod::fromSignal(&GUIGameManager::frameChanged));
    if (hasView && (Engine::clock().now >= nextListRefresh_ || languageChanged_)) refreshLists();
}

void GUIGameManager::refreshFrame() {
    const DutyFrame now = frameOf(*GameManager::instance);
    if (now == frame_) return;
    // The start of a duty shows only in the difference between the two frames, so this must come
    // before the old one is replaced.
    if (now.shown && !frame_.shown) {
        // Nothing of the last duty may greet the next one.
        isHidden_ = false;
        clearTopPanel();
        // Filled without asking for a view, so that the rows are in place before the frame signal
        // announces the screen.
        refreshLists();
        resetLists();
    }
    frame_ = now;
    Q_EMIT frameChanged();
}

void GUIGameManager::refreshLists() {
    nextListRefresh_ = Engine::clock().now + kListRefreshTime;
    // The flag is read and cleared in one step, so a language change rebuilds the offers once.
    if (std::exchange(languageChanged_, false)) unitsTab()->refreshOffers();
    reportsTab()->refresh();
    unitsTab()->refresh();
}

void GUIGameManager::resetLists() {
    reportsTab()->tabController()->close();
    unitsTab()->tabController()->close();
}

void GUIGameManager::back() {
    GameManager& game = *GameManager::instance;
    if (game.dutyMode) {
        game.QuitDuty();
    } else {
        game.QuitManagement();
    }
}

void GUIGameManager::startDuty() {
    GameManager::instance->startDuty();
    refreshFrame();
}

void GUIGameManager::answerCall() {
    GameManager::instance->newCallButton.newCallAnswered();
    refreshFrame();
}

void GUIGameManager::openNewReport() {
    GameManager::instance->newReportGet();
    refreshFrame();
}

void GUIGameManager::addNewText(const Ref<PoliceBase>& reporter, const std::string& text) {
    news_.addNewText(reporter, text);
}

void GUIGameManager::clearTopPanel() {
    clock_.clear();
    news_.clear();
}

void GUIGameManager::setHidden(bool hidden) {
    isHidden_ = hidden;
    // The hidden flag is not part of the frame, so the comparison in refreshFrame would not notice
    // it.
    Q_EMIT frameChanged();
}

}  // namespace Tovrane

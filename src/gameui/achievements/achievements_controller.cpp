/*
 * Copies the achievement manager's state into the members that QML reads. A change signal from the
 * manager runs a full refresh, which ends in this object's own signal. Opening and closing only
 * ask the manager, so the window flag is written in the refresh alone.
 */
#include "gameui/achievements/achievements_controller.hpp"

#include "campaign/achievement_manager.hpp"
#include "engine/input.hpp"
#include "widgets/qt_text.hpp"

namespace Tovrane {

void AchievementsController::onCreate() {
    AchievementManager::instance->changed.connect(*this, [this] { refresh(); });
}

void AchievementsController::update() {
    if (windowShown_ && Engine::input().wasPressed(Engine::Key::Escape)) closeWindow();
}

void AchievementsController::refresh() {
    const AchievementManager& manager = *AchievementManager::instance;
    windowShown_ = manager.windowShown;
    noticeShown_ = !manager.notice().empty();
    if (noticeShown_) noticeId_ = toQt(manager.notice());

    KeyedListModel::Rows rows;
    earned_ = 0;
    for (const auto& [id, badge] : manager.allAchievements) {
        if (badge.unlocked) ++earned_;
        rows.append({{"key", toQt(id)},
                     {"unlocked", badge.unlocked},
                     {"steps", badge.currentValue},
                     {"stepsNeeded", badge.valueCondition}});
    }
    // A closed window gets no rows, yet the earned count still covers all achievements, because
    // the loop runs either way.
    badges_.setRows(windowShown_ ? rows : KeyedListModel::Rows());
    Q_EMIT changed();
}

void AchievementsController::openWindow() {
    Log::guarded([] { AchievementManager::instance->showAchievements(); });
}

void AchievementsController::closeWindow() {
    Log::guarded([] { AchievementManager::instance->hideAchievementWindow(); });
}

}  // namespace Tovrane

#pragma once

#include "engine/scene.hpp"
#include "gameui/duty/gui_game_manager.hpp"
#include "support/duty_test.hpp"

namespace Tovrane::Testing {

/// The duty screen's controllers over the rules, without a window.
class DutyScreenTest : public DutyTest {
protected:
    explicit DutyScreenTest(Windows windows = Windows::Fake) : DutyTest(windows) {}

    /// Waits until the lists have caught up.
    void refresh() { runFor(0.15f); }

    static ReportType waitingJob(const std::string& name) {
        ReportType type;
        type.name = name;
        type.iconSprite = "Icons/Reports/fire";
        type.timeToReact = 10'000;
        type.techwork = 10'000;
        return type;
    }

    GUIGameManager& hud = Engine::scene().create<GUIGameManager>();
    UnitsTab& units = *hud.unitsTab();
    ReportsTab& reports = *hud.reportsTab();
};

}  // namespace Tovrane::Testing

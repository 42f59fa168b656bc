/*
 * Keeps the incident it is given and decides, each time it is shown, whether the on-site tab or
 * the call's talk panel comes up.
 */
#include "support/fake_screens.hpp"

#include "field/scene/event_scene.hpp"
#include "incidents/calls/talk_details_panel.hpp"
#include "incidents/report_instance.hpp"

namespace Tovrane::Testing {

void FakeIncidentWindow::makeMainFrame(std::shared_ptr<ReportInstance> incident) {
    report = std::move(incident);
    showAdequate();
}

void FakeIncidentWindow::showAdequate() {
    setActive(true);
    // A rolling conversation goes before squads on site; an open talk panel is kept.
    if (!report->isRollingConversation() && !report->eventScene->squadsOnSite.empty()) {
        hasOnSiteTab_ = true;
    } else if (report->conversation && !talkPanel_) {
        talkPanel_ = TalkDetailsPanel::open(report->conversation, this);
    }
}

void FakeIncidentWindow::hidePanel() {
    report->hideReportWindow();
}

}  // namespace Tovrane::Testing

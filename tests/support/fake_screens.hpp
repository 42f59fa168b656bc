/*
 * Implements the tutorial, duty screen and incident window without drawing, and keeps what the
 * game reports in public fields that a test can read afterwards. Overrides with empty bodies leave
 * no trace. The lists and the blink count only grow, so a test that looks at one phase should
 * compare with an earlier value.
 */
#pragma once

#include "core/duty/screens/duty_screen.hpp"
#include "core/duty/screens/incident_window.hpp"
#include "core/duty/screens/tutorial.hpp"
#include "field/scene/on_site_view.hpp"

#include <string>
#include <vector>

namespace Tovrane::Testing {

/// Records what it is told, and stays in whatever phase the test sets.
struct FakeTutorial : Tutorial {
    void notifyAction(TUTORIALACTION action) override { actions.push_back(action); }
    void turnOffTutorial() override { state = TUTORIAL_PHASE::OFF; }

    std::vector<TUTORIALACTION> actions;
};

struct FakeDutyScreen : DutyScreen {
    void addNewText(const Ref<PoliceBase>& /*reporter*/, const std::string& text) override {
        news.push_back(text);
    }

    std::vector<std::string> news;
};

/// An incident window that shows nothing, but plays its incident's call.
class FakeIncidentWindow : public IncidentWindow, private IOnSitePanel {
public:
    void makeMainFrame(std::shared_ptr<ReportInstance> incident) override;
    void showAdequate() override;
    void showReportDetailsPanel() override {}
    void hidePanel() override;
    void blink() override { ++blinks; }
    // Null until showAdequate has found squads on site. The panel interface is inherited
    // privately, so callers get it through here.
    IOnSitePanel* onSitePanel() override { return hasOnSiteTab_ ? this : nullptr; }
    Ref<TalkDetailsPanel> talkPanel() const override { return talkPanel_; }
    void setLocalizer() override { addressShown = false; }
    void showLocalizing(float progress, const std::string& /*coordinates*/) override {
        localizing = progress;
    }
    void setAddress() override { addressShown = true; }
    void showCallAll() override {}
    void showWait() override { waitOffered = true; }
    // An offer to close counts as an offer to wait too, and neither flag is set back.
    void offerClose() override { waitOffered = closeOffered = true; }

    // Set by makeMainFrame, which must come before showAdequate and hidePanel, as both dereference
    // it.
    std::shared_ptr<ReportInstance> report;
    int blinks = 0;
    float localizing = 0;
    bool addressShown = false;
    bool waitOffered = false;
    bool closeOffered = false;

private:
    void addElement(EventElement&) override {}
    void removeElement(EventElement&) override {}
    void addSquad(PoliceSquad&) override {}
    void removeSquad(PoliceSquad&) override {}
    void removePoliceman(TeamMember&) override {}

    Ref<TalkDetailsPanel> talkPanel_;
    bool hasOnSiteTab_ = false;
};

}  // namespace Tovrane::Testing

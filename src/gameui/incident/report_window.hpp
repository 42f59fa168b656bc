#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/duty/screens/incident_window.hpp"
#include "core/services/game_orientation.hpp"
#include "gameui/incident/on_site_details_panel.hpp"

namespace Tovrane {

/// The head of the incident window: the address, or how far the locating of the caller has come.
struct AddressPanel {
    bool operator==(const AddressPanel&) const = default;

    bool locating = false;
    /// 0 to 1.
    float progress = 0;
    std::string street;
    std::string lonlat;
};

/// The window of one incident: which tab is open, which buttons are offered, and what each of them does.
/// `IncidentWindowController` puts the open one on the screen.
class ReportWindow final : public IncidentWindow {
public:
    /// In the order of the tab buttons.
    enum class Tab { Details, Call, OnSite };

    struct Buttons {
        bool operator==(const Buttons&) const = default;

        bool ignore = true;
        bool wait = true;
        bool callAll = false;
        bool close = true;
        /// Slides the window down, or back up, on an upright screen.
        bool slide = false;
    };

    void makeMainFrame(std::shared_ptr<ReportInstance> report) override;
    void showAdequate() override;
    void showReportDetailsPanel() override;
    void hidePanel() override;
    void blink() override;
    IOnSitePanel* onSitePanel() override { return onSiteDetailsPanel(); }
    Ref<TalkDetailsPanel> talkPanel() const override { return talkDetailsPanel_; }
    void setLocalizer() override;
    void showLocalizing(float progress, const std::string& coordinates) override;
    void setAddress() override;
    void showCallAll() override { buttons_.callAll = true; }
    void showWait() override { buttons_.wait = true; }
    void hideIgnore() { buttons_.ignore = false; }
    /// For good: no later offer brings Ignore, Wait or Call All back.
    void hideDecisions() { decisionsHidden_ = true; }
    void offerClose() override;

    bool canShow(Tab tab) const;
    /// Does nothing for a tab that cannot be shown now.
    void showTab(Tab tab);
    void ignore();
    void wait();
    void callAll();
    /// Slides the upright window down out of the way; nothing when it is down already.
    void minimizePanel();
    /// Brings it back up; nothing unless it is down.
    void maximizePanel();
    /// Drops the on-site tab a second from now, if it is the tab on show; the next showing makes it anew.
    void despawnOnSiteLater();
    /// Takes the camera to the incident.
    void addressClick();

    ReportInstance& report() const { return *reportInstance_; }
    Tab tab() const { return tab_; }
    Buttons buttons() const;
    const AddressPanel& addressPanel() const { return addressPanel_; }
    /// None until the tab has been shown.
    OnSiteDetailsPanel* onSiteDetailsPanel() const { return onSiteDetailsPanel_.get(); }
    bool isMinimized() const { return isMinimized_; }
    /// Whether the window has been told to blink since this was last asked.
    bool takeBlink() { return std::exchange(blinkDue_, false); }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void makeOnSiteDetailsPanel();
    void makeTalkDetailsPanel();
    void OnScreenOrientationChange(GameOrientation::ORIENTATION_MODE mode);
    void OnScreenDimensionsChange();
    /// Where the orientation puts the window: centred upright, or its own place beside the lists.
    void setWindowPosition();
    Routine despawnOnSite();

    std::shared_ptr<ReportInstance> reportInstance_;
    Tab tab_ = Tab::Details;
    Buttons buttons_;
    AddressPanel addressPanel_;
    std::unique_ptr<OnSiteDetailsPanel> onSiteDetailsPanel_;
    Ref<TalkDetailsPanel> talkDetailsPanel_;
    bool isMinimized_ = false;
    bool isInitialized_ = false;
    bool detailsMade_ = false;
    bool decisionsHidden_ = false;
    bool blinkDue_ = false;
};

}  // namespace Tovrane

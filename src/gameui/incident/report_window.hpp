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
    void minimizePanel() { isMinimized_ = true; }
    void maximizePanel() { isMinimized_ = false; }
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

    std::shared_ptr<ReportInstance> reportInstance_;
    Tab tab_ = Tab::Details;
    Buttons buttons_;
    AddressPanel addressPanel_;
    std::unique_ptr<OnSiteDetailsPanel> onSiteDetailsPanel_;
    Ref<TalkDetailsPanel> talkDetailsPanel_;
    bool isMinimized_ = false;
    bool decisionsHidden_ = false;
    bool blinkDue_ = false;
};

}  // namespace Tovrane

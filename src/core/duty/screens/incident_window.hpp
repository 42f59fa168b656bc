#pragma once

#include "engine/ref.hpp"
#include "engine/scene_object.hpp"

#include <memory>
#include <string>

namespace Tovrane {

class IOnSitePanel;
class ReportInstance;
class TalkDetailsPanel;

/// The window of one incident, made from its template when the incident is first opened and kept while the
/// incident lasts. It is on the screen while it is active. It reads what it shows from the incident, also
/// whether to offer Ignore (`ignorable`) and what a scenario event's incident asks for (`eventNeeds`).
class IncidentWindow : public Engine::SceneObject {
public:
    static constexpr const char* kTemplate = "MainFrame";

    /// Binds the new window to its incident, whose `reportWindow` is already set, and shows it.
    virtual void makeMainFrame(std::shared_ptr<ReportInstance> report) = 0;
    /// Shows the window on the tab that fits the incident's state. The call tab starts the call.
    virtual void showAdequate() = 0;
    virtual void showReportDetailsPanel() = 0;
    /// The close button.
    virtual void hidePanel() = 0;
    virtual void blink() = 0;

    /// None until the tab has been shown.
    virtual IOnSitePanel* onSitePanel() = 0;
    virtual Ref<TalkDetailsPanel> talkPanel() const = 0;

    /// The address line shows that the caller is being located.
    virtual void setLocalizer() = 0;
    /// `progress` runs from 0 to 1.
    virtual void showLocalizing(float progress, const std::string& coordinates) = 0;
    virtual void setAddress() = 0;
    virtual void showCallAll() = 0;
    virtual void showWait() = 0;
    /// The call is over and its caller located: the window is maximized and offers Wait and Close.
    virtual void offerClose() = 0;
};

}  // namespace Tovrane

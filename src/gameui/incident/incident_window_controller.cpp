/*
 * Copies the open incident window into plain values at each update and signals QML only where a
 * value differs. Taps go the other way: each looks up the open window anew, runs its action on it
 * and refreshes at once, so the result does not wait for the next update. The call and on-site
 * tabs have controllers of their own, which refresh supplies or clears according to the tab that
 * is open.
 */
#include "gameui/incident/incident_window_controller.hpp"

#include "core/duty/game_manager.hpp"
#include "core/foundation/prefabs_database.hpp"
#include "gameui/call/call_panel_controller.hpp"
#include "incidents/calls/talk_details_panel.hpp"
#include "incidents/report_instance.hpp"
#include "widgets/assign.hpp"

namespace Tovrane {
namespace {

constexpr const char* kFallbackIcon = "Icons/Reports/call";

IncidentWindowState stateOf(const ReportWindow& window) {
    IncidentWindowState state;
    // The number has to agree with this controller's own Tab, since chooseTab casts such a number
    // back to the window's enum.
    state.tab = static_cast<int>(window.tab());
    for (const auto tab : {ReportWindow::Tab::Details, ReportWindow::Tab::Call, ReportWindow::Tab::OnSite}) {
        if (!window.canShow(tab)) state.closedTabs.push_back(static_cast<int>(tab));
    }
    state.minimized = window.isMinimized();

    const ReportWindow::Buttons buttons = window.buttons();
    state.offersIgnore = buttons.ignore;
    state.offersWait = buttons.wait;
    state.offersCallAll = buttons.callAll;
    state.offersClose = buttons.close;
    state.offersSlide = buttons.slide;

    // While the address is being located, the report's icon is withheld and the fallback stands
    // in, as it does for a report without an icon.
    const std::string icon = window.addressPanel().locating ? std::string() : window.report().getIcon();
    state.icon = toQt(icon.empty() ? kFallbackIcon : icon);
    // On the other tabs these texts stay empty, so that changing tabs changes the frame as well.
    if (window.tab() == ReportWindow::Tab::Details) {
        const auto details = ReportDetailsPanel::forReport(window.report());
        state.title = toQt(details.title);
        state.description = toQt(details.desc);
        state.policeLine = toQt(details.polField);
        state.medicalLine = toQt(details.medField);
        state.fireLine = toQt(details.fireField);
    }
    return state;
}

}  // namespace

void IncidentWindowController::InitializeSingleton() {
    PrefabsDatabase::instance->AddToDictionary(PrefabSetItem::of<ReportWindow>(IncidentWindow::kTemplate));
}

void IncidentWindowController::update() {
    refresh();
}

Ref<ReportWindow> IncidentWindowController::openWindow() const {
    // The conditional yields a temporary, which the const reference keeps alive until the function
    // returns.
    const auto& report = GameManager::instance ? GameManager::instance->DisplayedReport : nullptr;
    auto* window = report ? dynamic_cast<ReportWindow*>(report->reportWindow.get()) : nullptr;
    return window && window->isActive() ? window : nullptr;
}

void IncidentWindowController::refresh() {
    const Ref<ReportWindow> window = openWindow();
    onSite_.show(window && window->tab() == ReportWindow::Tab::OnSite ? window : nullptr);
    showCall(window && window->tab() == ReportWindow::Tab::Call ? window->talkPanel() : nullptr);
    if (window && assign(frame_, stateOf(*window))) Q_EMIT frameChanged();
    if (window && assign(address_, window->addressPanel())) Q_EMIT addressChanged();
    // Comes after the frame and the address, so that QML learns of a newly opened window only when
    // its content is in place.
    if (assign(shown_, window != nullptr)) Q_EMIT shownChanged();
    if (window && window->takeBlink()) Q_EMIT blinked();
}

void IncidentWindowController::showCall(Ref<TalkDetailsPanel> panel) {
    // With a panel, there is nothing to do if its call is already shown; without one, if the list
    // is already empty. Otherwise each update would build the call's view anew.
    if (panel ? panel == talkPanel_ : openCall_.empty()) return;
    talkPanel_ = panel;
    const auto previous = std::exchange(openCall_, {});
    if (panel) openCall_.push_back(new CallPanelController(panel, this));
    Q_EMIT openCallChanged();
    // The old controllers go only after the signal has let QML drop their view, and deleteLater
    // puts their end off until control is back in the event loop.
    for (QObject* controller : previous) controller->deleteLater();
}

void IncidentWindowController::onOpenWindow(const std::function<void(ReportWindow&)>& action) {
    if (const auto window = openWindow()) Log::guarded([&] { action(*window); });
    // Runs even if no window was found, so that QML also hears of one that has just gone.
    refresh();
}

void IncidentWindowController::chooseTab(int tab) {
    // Values such as -1 or 3 name no tab and must not reach the cast.
    if (tab < Details || tab > OnSite) return;
    onOpenWindow([tab](ReportWindow& window) { window.showTab(static_cast<ReportWindow::Tab>(tab)); });
}

// A call that comes in takes over the window between two refreshes, so a tap may land on a button that the
// window no longer offers. Put away while it rolls, the call could never be reopened nor end.
void IncidentWindowController::ignore() {
    onOpenWindow([](ReportWindow& window) {
        if (window.buttons().ignore) window.ignore();
    });
}

void IncidentWindowController::wait() {
    onOpenWindow([](ReportWindow& window) {
        if (window.buttons().wait) window.wait();
    });
}

void IncidentWindowController::callAll() {
    onOpenWindow([](ReportWindow& window) {
        if (window.buttons().callAll) window.callAll();
    });
}

void IncidentWindowController::close() {
    onOpenWindow([](ReportWindow& window) {
        if (window.buttons().close) window.hidePanel();
    });
}

void IncidentWindowController::toggleMinimized() {
    // Goes by the copy that QML shows, so a tap reverses the state the player was looking at.
    onOpenWindow(frame_.minimized ? &ReportWindow::maximizePanel : &ReportWindow::minimizePanel);
}

void IncidentWindowController::addressClick() {
    onOpenWindow(&ReportWindow::addressClick);
}

}  // namespace Tovrane

/*
 * Runs the window of one incident: which tab is open, which buttons are offered and what the
 * address head says. `makeMainFrame` has to come first, since the other methods reach the incident
 * through `report()`, which follows the pointer unchecked. Tabs are changed through `showTab`,
 * which asks `canShow` and makes the call and on-site panels when they are first needed. Several
 * methods set the button flags as the call and the screen change, and `buttons()` applies the
 * final limits when they are read.
 */
#include "gameui/incident/report_window.hpp"

#include <fmt/core.h>

#include "core/duty/game_manager.hpp"
#include "core/duty/screens/duty_screen.hpp"
#include "core/duty/screens/tutorial.hpp"
#include "engine/log.hpp"
#include "engine/routine.hpp"
#include "engine/text.hpp"
#include "field/scene/event_scene.hpp"
#include "incidents/calls/conversation.hpp"
#include "incidents/calls/talk_details_panel.hpp"
#include "incidents/report_base.hpp"
#include "incidents/report_instance.hpp"

namespace Tovrane {

namespace {

constexpr float kDespawnDelay = 1;  // seconds

}  // namespace

void ReportWindow::makeMainFrame(std::shared_ptr<ReportInstance> report) {
    reportInstance_ = std::move(report);
    if (!isInitialized_) {
        // The place itself is the layout's: the one that the orientation gives the window.
        Log::info("OnStart= {}", GameOrientation::nameOf(GameOrientation::current));
        // From here on a change of orientation or dimensions may place the window; the handlers
        // check this flag.
        isInitialized_ = true;
    }
    showAdequate();
    setWindowPosition();
    // `showAdequate` may have made the panel already, and a second one would lose the member
    // picked in the first.
    if (reportInstance_->eventNeeds && !onSiteDetailsPanel_) {
        // Made now, so that only the event's own elements go unmarked and not those that come later.
        makeOnSiteDetailsPanel();
    }
}

void ReportWindow::onCreate() {
    ScreenOrientationComponent::onScreenOrientationChange.connect(
        *this, [this](GameOrientation::ORIENTATION_MODE mode) { OnScreenOrientationChange(mode); });
    ScreenOrientationComponent::onScreenDimensionsChange.connect(*this,
                                                                 [this] { OnScreenDimensionsChange(); });
}

void ReportWindow::onDestroy() {
    onSiteDetailsPanel_.reset();
}

// The scene comes first once somebody is there, but a conversation that is still rolling keeps its
// tab. Without a conversation the details are left, which can then always be shown.
void ReportWindow::showAdequate() {
    setActive(true);
    if (!report().isRollingConversation() && canShow(Tab::OnSite)) {
        showTab(Tab::OnSite);
    } else {
        showTab(report().conversation ? Tab::Call : Tab::Details);
    }
}

void ReportWindow::showReportDetailsPanel() {
    showTab(Tab::Details);
}

bool ReportWindow::canShow(Tab tab) const {
    const bool isCall = report().conversation != nullptr;
    if (tab == Tab::Call) return isCall;
    // Of a call the player knows only what the caller has said, until somebody is there to look.
    const bool isManned = report().eventScene && !report().eventScene->getMembers().empty();
    // The on-site tab always waits for the first member at the scene. The details wait only if the
    // incident came in by a call.
    return isManned || (tab == Tab::Details && !isCall);
}

void ReportWindow::showTab(Tab tab) {
    if (!canShow(tab)) return;
    tab_ = tab;
    if (tab == Tab::Call) {
        if (!talkDetailsPanel_) makeTalkDetailsPanel();
        // Leaves before `setAddress`, which would replace the head and so end the display of the
        // locating.
        return;
    }
    if (tab == Tab::OnSite && !onSiteDetailsPanel_) makeOnSiteDetailsPanel();
    // The details are read from the incident whenever they are drawn; only their first showing is news.
    if (tab == Tab::Details && !detailsMade_) {
        Log::info("makeReportDetailsPanel");
        detailsMade_ = true;
    }
    setAddress();
    // Call all is offered once the details have been read, or the caller located; not for the scene alone.
    if (tab == Tab::Details) showCallAll();
}

void ReportWindow::makeOnSiteDetailsPanel() {
    Log::info("showOnSiteReport");
    onSiteDetailsPanel_ = std::make_unique<OnSiteDetailsPanel>(report());
}

void ReportWindow::makeTalkDetailsPanel() {
    blink();
    const bool upright = GameOrientation::current == GameOrientation::ORIENTATION_MODE::PORTRAIT;
    // While the caller talks, Wait and Close are withdrawn; `offerClose` brings them back. They
    // are set before `open` is handed this window, so that a change made through it is not
    // overwritten.
    buttons_.wait = false;
    buttons_.close = false;
    buttons_.slide = upright;
    talkDetailsPanel_ = TalkDetailsPanel::open(report().conversation, Ref<IncidentWindow>(this));
    if (upright) {
        dutyScreen().hideHUD();
    } else {
        dutyScreen().showHUD();
    }
}

ReportWindow::Buttons ReportWindow::buttons() const {
    // Works on a copy, so the stored flags keep what was offered and `ignorable` is looked up at
    // every reading.
    Buttons offered = buttons_;
    offered.ignore = offered.ignore && report().ignorable;
    // Close and the slide button are left alone, so the window can still be put away.
    if (decisionsHidden_) offered.ignore = offered.wait = offered.callAll = false;
    return offered;
}

void ReportWindow::ignore() {
    // With a call panel the conversation is what gets ignored; otherwise the incident is told
    // directly.
    if (talkDetailsPanel_) {
        talkDetailsPanel_->ignoreConversation();
    } else {
        report().ReactionIgnore();
    }
}

void ReportWindow::wait() {
    report().ReactionWait();
}

void ReportWindow::callAll() {
    report().ReactionCallAllUnits();
}

void ReportWindow::hidePanel() {
    setActive(false);
    dutyScreen().showHUD();
    // Keeps a later turn to portrait from hiding the HUD again for this call.
    report().isConversationClosed = true;
    tutorial().notifyAction(TUTORIALACTION::REPORTOFF);
}

void ReportWindow::offerClose() {
    // Raised first, because the slide button that could bring a lowered window back is taken away
    // next.
    maximizePanel();
    buttons_.slide = false;
    buttons_.wait = true;
    buttons_.close = true;
}

void ReportWindow::blink() {
    // An inactive window keeps no request, so it does not blink for something old when it is shown
    // later.
    if (isActive()) blinkDue_ = true;
}

void ReportWindow::setLocalizer() {
    addressPanel_.locating = true;
    addressPanel_.street.clear();
}

void ReportWindow::showLocalizing(float progress, const std::string& coordinates) {
    addressPanel_.progress = progress;
    addressPanel_.lonlat = coordinates;
}

void ReportWindow::setAddress() {
    // Assigns a whole new panel, which also sets `locating` back to false and the progress to 0.
    // The coordinates get six decimals: 52.5 reads "52.500000".
    addressPanel_ = {.street = Text::toUpper(report().address),
                     .lonlat = fmt::format("lat: {:.6f} lon: {:.6f}", report().lat, report().lon)};
}

void ReportWindow::addressClick() {
    tutorial().notifyAction(TUTORIALACTION::ADDRESSCLICK);
    const Ref<ReportBase> search = GameManager::instance->activeSearchRep;
    // An incident whose type has a search area leads to the active search, if there is one, and
    // otherwise to its own marker. With neither the camera stays where it is.
    if (const auto marker = report().ofType->searchArea > 0 && search ? search : report().marker()) {
        marker->showAndFollow();
    }
}

void ReportWindow::OnScreenOrientationChange(GameOrientation::ORIENTATION_MODE mode) {
    // The signal is connected in `onCreate` and can arrive before there is an incident.
    if (!reportInstance_) return;
    const auto& call = report().conversation;
    if (mode == GameOrientation::ORIENTATION_MODE::LANDSCAPE) {
        // Only the upright window slides, so a lowered one counts as up again when the screen is
        // turned.
        isMinimized_ = false;
        if (call) {
            buttons_.slide = false;
            dutyScreen().showHUD();
        }
        Log::info("OnOrientationChange: {} -", GameOrientation::nameOf(mode));
    } else if (mode == GameOrientation::ORIENTATION_MODE::PORTRAIT) {
        if (call && !report().isConversationClosed) {
            // Sliding is offered only while the caller is being located or the conversation rolls.
            buttons_.slide = call->timeLeftToLocalize > 0 || call->rolling;
            dutyScreen().hideHUD();
        }
        Log::info("OnOrientationChange: {} +", GameOrientation::nameOf(mode));
    }
    if (isInitialized_) setWindowPosition();
}

void ReportWindow::OnScreenDimensionsChange() {
    if (!isInitialized_) return;
    Log::info("OnScreenDimensionsChange: {}", GameOrientation::nameOf(GameOrientation::current));
    setWindowPosition();
}

void ReportWindow::setWindowPosition() {
    // Only upright is the window placed on the canvas, centred; the canvas is always there to place it on.
    if (GameOrientation::current == GameOrientation::ORIENTATION_MODE::PORTRAIT) Log::info("Canvas OK!");
}

void ReportWindow::minimizePanel() {
    if (isMinimized_) return;
    isMinimized_ = true;
    Log::info("Canvas OK!");
}

void ReportWindow::maximizePanel() {
    if (!isMinimized_) return;
    isMinimized_ = false;
    Log::info("Canvas OK!");
}

void ReportWindow::despawnOnSiteLater() {
    if (isActive() && tab_ == Tab::OnSite && onSiteDetailsPanel_) startRoutine(despawnOnSite());
}

Routine ReportWindow::despawnOnSite() {
    Log::info("DESPAWN window");
    co_await Engine::seconds(kDespawnDelay);
    Log::info("DESPAWN window AFTER");
    // The panel stays in use during the wait. A pointer got from `onSitePanel()` earlier is dead
    // after this, so it must be asked for again.
    onSiteDetailsPanel_.reset();
}

}  // namespace Tovrane

/*
 * Mirrors the on-site tab of the window last given to show: refresh copies its crew, elements,
 * link and picked member for QML. Without a tab, both lists are emptied and the link returns to
 * its defaults.
 */
#include "gameui/incident/on_site_controller.hpp"

#include "core/model/team_member.hpp"

namespace Tovrane {

void OnSiteController::show(Ref<ReportWindow> window) {
    window_ = std::move(window);
    refresh();
}

void OnSiteController::refresh() {
    const OnSiteDetailsPanel* tab = panel();
    const TeamMember* picked = tab ? tab->selectedTeamMember() : nullptr;
    if (tab) {
        crew_.show(tab->crew(), picked);
        elements_.show(tab->elements(), picked);
    } else {
        crew_.setRows({});
        elements_.setRows({});
    }
    const auto link = (tab ? tab->link() : std::nullopt).value_or(OnSiteDetailsPanel::Link{});
    const QString name = picked ? QString::fromStdString(picked->getName()) : QString();
    // One signal serves the link and the name, so a change in either raises it.
    if (link != link_ || name != pickedName_) {
        link_ = link;
        pickedName_ = name;
        Q_EMIT changed();
    }
}

void OnSiteController::click(int key) {
    if (panel()) Log::guarded([&] { panel()->click(key); });
    // A click can change the selection and the line, so both are read again at once.
    refresh();
}

void OnSiteController::pointerEntered(int key) {
    if (panel()) panel()->drawLineFrom(key);
}

void OnSiteController::pointerLeft() {
    if (panel()) panel()->hideLine();
}

}  // namespace Tovrane

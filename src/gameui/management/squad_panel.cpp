/*
 * Keeps a squad and the rows of its card in agreement. The constructor sends the injured away and
 * takes the remaining members as rows_; after that, seat and unseat change the row and the squad
 * in one call, and addSeats fits the rows to a new vehicle. warningKey judges the squad as it
 * stands, and markFaults stores that verdict.
 */
#include "gameui/management/squad_panel.hpp"

#include <algorithm>

#include "core/model/level_data.hpp"
#include "core/services/wendrax_manager.hpp"
#include "gameui/management/dragable_tag.hpp"

namespace Tovrane {

SquadPanel::SquadPanel(std::shared_ptr<PoliceSquad> squad) : policeSquad(std::move(squad)) {
    // A copy: the injured leave the list.
    for (const auto& member : std::vector(policeSquad->members)) {
        if (DragableTag{member}.isInjured()) member->moveToInjured();
    }
    rows_ = policeSquad->members;
    if (!rows_.empty()) policeSquad->chooseVoice(*rows_.front());
    addSeats();
}

std::string SquadPanel::title() const {
    if (!policeSquad->code.empty()) return policeSquad->code;
    return WendraxManager::Get("TeamLabel.Title.UnitNo", policeSquad->squadNo);
}

void SquadPanel::renameTeam(const std::string& name) {
    if (!name.empty()) policeSquad->code = name;
}

std::string SquadPanel::warningKey() const {
    const auto& members = policeSquad->members;
    // The first fault found wins: three members on two seats give tooManyPol, even if one of them
    // is also of the wrong type.
    if (policeSquad->vehicles.empty()) {
        return members.empty() ? "management.squadLabel.emptyTeam" : "management.squadLabel.no_veh";
    }
    if (members.size() > seatCount()) return "management.squadLabel.tooManyPol";
    if (members.empty()) return "management.squadLabel.no_pol";
    const auto fitsVehicle = [this](const auto& member) { return member->type == policeSquad->service(); };
    return std::ranges::all_of(members, fitsVehicle) ? "" : "management.squadLabel.memberType";
}

bool SquadPanel::markFaults() {
    warning_ = warningKey();
    return warning_.empty();
}

void SquadPanel::assignVehicle(std::shared_ptr<PoliceVehicleInstance> vehicle) {
    policeSquad->assignVehicle(std::move(vehicle));
    addSeats();
}

void SquadPanel::seat(std::shared_ptr<TeamMember> member, std::size_t row) {
    // at() throws for a row that does not exist, before the squad is touched.
    rows_.at(row) = member;
    policeSquad->assignPoliceman(std::move(member), row == 0);
}

void SquadPanel::unseat(const std::shared_ptr<TeamMember>& member) {
    const auto row = std::ranges::find(rows_, member);
    if (row == rows_.end()) return;
    member->unassignThis();
    // If those left in the squad still fill the seats, the row was a surplus one and goes. With
    // two seats, two left drop the row, and one left keeps it as a free seat.
    if (!policeSquad->vehicles.empty() && policeSquad->members.size() >= seatCount()) {
        rows_.erase(row);
    } else {
        row->reset();
    }
}

void SquadPanel::addSeats() {
    // Closing the gaps shifts rows, so row numbers from before may no longer fit.
    std::erase(rows_, nullptr);
    rows_.resize(std::max(rows_.size(), seatCount()));
}

std::size_t SquadPanel::seatCount() const {
    return static_cast<std::size_t>(policeSquad->getMaxPolicemen());
}

}  // namespace Tovrane

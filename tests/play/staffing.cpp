/*
 * Staffs the squads through the management screen, by moving people, vehicles and equipment from
 * the stock or the shop into the slots of squad cards. One entry point secures the minimum for
 * going out and may spend all the cash on it; the other widens the force in rounds and holds a
 * reserve back from new squads' vehicles and from equipment. Cash and cards are read afresh from
 * the game, so each choice sees the effect of the moves before it.
 */
#include "play/staffing.hpp"

#include "core/model/level_data.hpp"
#include "gameui/management/managment_manager.hpp"
#include "play/controls.hpp"

namespace Tovrane::Play::Staffing {
namespace {

using Card = std::shared_ptr<SquadPanel>;
using Panel = Stock::Panel;

/// Kept back for reinforcements and a bad duty.
constexpr int kReserve = 15000;
constexpr int kSquadsPerService = 7;
constexpr std::size_t kFullCrew = 4;

ManagmentManager& screen() {
    return *ManagmentManager::instance;
}

/// The first thing of the stock, or else of the shop within the budget, that is `wanted`.
template <class Predicate>
std::optional<DragableTag> find(Panel panel, int budget, Predicate wanted) {
    // Owned things are taken whatever the budget. A budget can be negative, as when 12000 in cash
    // less the reserve gives -3000; then the shop's priced offers drop out and only the stock
    // counts.
    for (const Stock::Row& row : screen().stock.owned(panel)) {
        if (wanted(row.tag)) return row.tag;
    }
    for (const Stock::Row& row : screen().stock.offered(panel)) {
        if (row.tag.gameLogicObject->price <= budget && wanted(row.tag)) return row.tag;
    }
    return std::nullopt;
}

int cash() {
    return LevelData::require().cash;
}

std::optional<DragableTag> findMember(const std::string& service) {
    return find(Panel::Staff, cash(),
                [&](const DragableTag& tag) { return tag.service() == service && !tag.isInjured(); });
}

/// Any that is in the stock; of the shop's, the service's all-rounder.
std::optional<DragableTag> findVehicle(const std::string& service, int budget) {
    return find(Panel::Vehicles, budget, [&](const DragableTag& tag) {
        const auto offer = tag.as<PoliceVehicleType>();
        return tag.service() == service && (!offer || offer->id == "ve_polcar" || offer->id == "ve_medvan" ||
                                            offer->id == "ve_firetruck");
    });
}

int countSquads(const std::string& service) {
    return static_cast<int>(std::ranges::count_if(screen().cards(), [&](const Card& card) {
        return card->warningKey().empty() && card->policeSquad->service() == service;
    }));
}

void fillSeats(const Card& card, std::size_t crew) {
    const PoliceSquad& squad = *card->policeSquad;
    if (squad.vehicles.empty()) return;
    // The crew is a total, not a number to add: with one member aboard and a crew of 2, one more
    // is sought. The size is read again in each round, so the loop ends as soon as the squad has
    // enough.
    for (std::size_t row = 0; row < card->rows().size() && squad.members.size() < crew; ++row) {
        if (card->memberIn(row)) continue;
        if (const auto member = findMember(squad.service()))
            Controls::move(*member, {Slot::Kind::Member, card, row});
    }
}

void fillAllSeats(std::size_t crew) {
    for (const Card& card : screen().cards()) fillSeats(card, crew);
}

bool formSquad(const std::string& service, int budget) {
    const auto vehicle = findVehicle(service, budget);
    if (!vehicle || !findMember(service)) return false;
    const Card card = screen().addEmptySquadLabel();
    Controls::move(*vehicle, {Slot::Kind::Vehicle, card});
    fillSeats(card, 1);
    // A member who was affordable before the vehicle was taken may no longer be, so the card
    // itself decides, and one that still warns is removed again.
    if (card->warningKey().empty()) return true;
    screen().removeSquad(card);
    return false;
}

void equip(const Card& card, std::size_t row) {
    const auto member = card->memberIn(row);
    if (!member) return;
    for (const Slot::Kind pocket : {Slot::Kind::Equipment1, Slot::Kind::Equipment2}) {
        if (pocket == Slot::Kind::Equipment1 ? member->equipment1 : member->equipment2) continue;
        const auto item = find(Panel::Equipment, cash() - kReserve, [&](const DragableTag& tag) {
            const auto owned = tag.as<EquipmentInstance>();
            const auto type = owned ? owned->ofType : tag.as<EquipmentType>();
            // Asked again for the second pocket, so a weapon that has gone into the first rules
            // out another one. A weapon with a price of 0 does not count as being armed.
            const bool armed = member->getWeapon() && member->getWeapon()->ofType->price > 0;
            return tag.service() == member->type && !member->hasEquipment(type->id) &&
                   !(armed && type->damage > 0);
        });
        if (item) Controls::move(*item, {pocket, card, row});
    }
}

}  // namespace

bool makeDeployable() {
    // Comes before the disbanding, so that a squad that only lacks a member is kept.
    fillAllSeats(1);
    // Loops over a copy, because removing a squad changes the screen's own list.
    for (const Card& card : std::vector(screen().cards())) {
        if (!card->warningKey().empty()) screen().removeSquad(card);
    }
    return std::ranges::all_of(kServices, [](const char* service) {
        return countSquads(service) > 0 || formSquad(service, cash());
    });
}

void buildUp() {
    fillAllSeats(1);
    fillAllSeats(2);
    // Each round gives a service at most one squad, so none runs ahead: with 3, 1 and 1 squads,
    // rounds 2 and 3 serve only the second and third service.
    for (int squads = 1; squads <= kSquadsPerService; ++squads) {
        for (const char* service : kServices) {
            if (countSquads(service) < squads) formSquad(service, cash() - kReserve);
        }
    }
    // Starts at 2 again because the squads just formed have a single member.
    for (std::size_t crew = 2; crew <= kFullCrew; ++crew) fillAllSeats(crew);
    for (const Card& card : screen().cards()) {
        for (std::size_t row = 0; row < card->rows().size(); ++row) equip(card, row);
    }
}

}  // namespace Tovrane::Play::Staffing

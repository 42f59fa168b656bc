/*
 * Moves one tag at a time between the stock, the squad cards and the market. `beginDrag` only
 * remembers the tag; `drop` takes the thing out of its old place, lets `dropOn` try the slot, and
 * puts what was not taken into the stock. Offers go another way: the drop methods ask for a
 * confirmation and return false, and the callback does the delivery. `invites` answers for a slot
 * during the drag, when the thing still sits in its old place, and changes nothing.
 */
#include "gameui/management/drag_handeler.hpp"

#include "core/model/level_data.hpp"
#include "core/services/pop_up_manager.hpp"
#include "core/services/wendrax_manager.hpp"
#include "engine/text.hpp"
#include "gameui/management/managment_manager.hpp"

namespace Tovrane {
namespace {

using Kind = Slot::Kind;
using Origin = DragableTag::Origin;

bool isVehicle(const DragableTag& tag) {
    return tag.as<PoliceVehicleInstance>() || tag.as<PoliceVehicleType>();
}

bool isEquipment(const DragableTag& tag) {
    return tag.as<EquipmentInstance>() || tag.as<EquipmentType>();
}

// Offers are not the player's yet, so they must not be added to the stock or sold.
bool isOffer(Origin origin) {
    return origin == Origin::Shop || origin == Origin::Recruits;
}

/// What is in hand has left its place, so its own seat or pocket counts as free.
bool isFreeSeat(const Slot& slot, const GameLogicObject* inHand = nullptr) {
    const auto member = slot.card->memberIn(slot.row);
    // A row beyond the last one of the card is never free.
    return slot.row < slot.card->rows().size() && (!member || member.get() == inHand);
}

// Equipment without a service fits everybody. No member means no fit, which callers use as their
// null check.
bool fits(const DragableTag& equipment, const TeamMember* member) {
    return member && (equipment.service().empty() || equipment.service() == member->type);
}

/// Where the member would carry an item dropped on a slot of that kind; null when that place is taken.
std::shared_ptr<EquipmentInstance>* freePocket(TeamMember& member, Kind kind,
                                               const GameLogicObject* inHand = nullptr) {
    const auto isFree = [inHand](const auto& pocket) { return !pocket || pocket.get() == inHand; };
    // A drop on the member as a whole passes both kind tests, so it tries the first pocket and
    // then the second; a drop on a pocket tries that one alone. The result points into the member
    // and is good only as long as the member lives.
    if (kind != Kind::Equipment2 && isFree(member.equipment1)) return &member.equipment1;
    if (kind != Kind::Equipment1 && isFree(member.equipment2)) return &member.equipment2;
    return nullptr;
}

}  // namespace

bool DragHandeler::beginDrag(const DragableTag& tag) {
    if (dragged_ || !screen_.takesInput() || tag.origin() == Origin::Nowhere) return false;
    if (tag.isInjured() || tag.as<InfrastructureType>()) return false;
    dragged_ = tag;
    screen_.changed.raise();
    return true;
}

void DragHandeler::cancelDrag() {
    // The exchange empties the hand and tells whether it held anything, so a needless call raises
    // no signal.
    if (std::exchange(dragged_, std::nullopt)) screen_.changed.raise();
}

void DragHandeler::drop(const Slot& slot) {
    // Nothing has been moved at this point, so giving up leaves the thing where it was.
    if (!dragged_ || !screen_.takesInput()) return cancelDrag();
    const DragableTag tag = *std::exchange(dragged_, std::nullopt);
    const Origin origin = tag.origin();

    // Must come before `dropOn`, whose checks know nothing of a thing in hand: a member dropped
    // back on the same seat would find it taken.
    takeOut(tag);
    const bool taken = dropOn(slot, tag);
    if (origin == Origin::Recruits) screen_.stock.moveToTop(tag);
    // A false from `dropOn` does not mean refusal for an offer, whose purchase may be waiting for
    // an answer. Without the origin check it would enter the stock unpaid.
    if (!taken && !isOffer(origin)) {
        screen_.stock.add(tag);
        // The market slot is never taken by `dropOn`, so what is sold passes through the stock
        // first.
        if (slot.kind == Kind::Market) screen_.market.sell(tag);
    }
    screen_.changed.raise();
}

bool DragHandeler::invites(const Slot& slot) const {
    if (!dragged_) return false;
    const DragableTag& tag = *dragged_;
    const Origin origin = tag.origin();
    if (slot.kind == Kind::AllResources) return origin == Origin::SquadList;
    if (slot.kind == Kind::Market) return !isOffer(origin);
    // The slots that are left belong to a card, which is read without a check from here on.
    if (!slot.card) return false;

    const PoliceSquad& squad = *slot.card->policeSquad;
    const GameLogicObject* inHand = tag.gameLogicObject.get();
    // The vehicle in hand is still listed in its squad during the drag, so it is not counted as
    // being there.
    const bool hasVehicle = !squad.vehicles.empty() && squad.vehicles.front().get() != inHand;
    if (slot.kind == Kind::Vehicle) return isVehicle(tag) && !hasVehicle;
    if (slot.kind == Kind::Member && tag.as<TeamMember>()) {
        // A squad without a vehicle invites members of any service.
        return isFreeSeat(slot, inHand) && (!hasVehicle || squad.service() == tag.service());
    }
    const auto member = slot.card->memberIn(slot.row);
    // A member's own slot invites only equipment already owned; an offer has to go to one of the
    // pockets.
    const bool mayGoHere =
        slot.kind == Kind::Member ? tag.as<EquipmentInstance>() != nullptr : isEquipment(tag);
    // `fits` has to come first, as it is false without a member and so guards the dereference.
    return mayGoHere && fits(tag, member.get()) && freePocket(*member, slot.kind, inHand);
}

void DragHandeler::takeOut(const DragableTag& tag) {
    screen_.stock.remove(tag);
    if (const auto vehicle = tag.as<PoliceVehicleInstance>()) vehicle->unassignThis();
    if (const auto item = tag.as<EquipmentInstance>()) item->unassignEquipPol();
    if (const auto member = tag.as<TeamMember>()) {
        // Every card on the screen is asked to let the member go, not only the one that is dropped
        // on.
        for (const auto& card : screen_.cards()) card->unseat(member);
    }
}

bool DragHandeler::dropOn(const Slot& slot, const DragableTag& tag) {
    switch (slot.kind) {
    case Kind::Vehicle: return dropVehicle(slot, tag);
    case Kind::Member:
        // Equipment dropped on an empty seat goes on to `dropMember`, which refuses it because it
        // is no member.
        if (tag.as<EquipmentInstance>() && slot.card->memberIn(slot.row)) return dropEquipment(slot, tag);
        return dropMember(slot, tag);
    case Kind::Equipment1:
    case Kind::Equipment2: return isEquipment(tag) && dropEquipment(slot, tag);
    case Kind::AllResources:
        if (isOffer(tag.origin())) {
            screen_.market.confirmPurchase(tag, tag.gameLogicObject->getName(),
                                           [this, tag] { screen_.market.deliverToStock(tag); });
        }
        // Owned things are not taken here either; `drop` then adds them to the stock, which is
        // just what this slot is for.
        return false;
    default: return false;
    }
}

bool DragHandeler::dropVehicle(const Slot& slot, const DragableTag& tag) {
    if (!isVehicle(tag) || !slot.card->policeSquad->vehicles.empty()) return false;
    if (const auto type = tag.as<PoliceVehicleType>()) {
        // The vehicle is made only when the purchase goes through. The card is captured by itself,
        // since `slot` is a reference that may be gone by then.
        screen_.market.confirmPurchase(tag, type->name, [card = slot.card, type] {
            card->assignVehicle(std::make_shared<PoliceVehicleInstance>(type));
        });
        return false;
    }
    slot.card->assignVehicle(tag.as<PoliceVehicleInstance>());
    return true;
}

bool DragHandeler::dropMember(const Slot& slot, const DragableTag& tag) {
    const auto member = tag.as<TeamMember>();
    if (!member || !isFreeSeat(slot)) return false;
    if (tag.origin() == Origin::Recruits) {
        // Captures a copy of the slot. The recruit is seated and leaves the list of recruits only
        // here, so a purchase that is declined changes neither.
        screen_.market.confirmPurchase(tag, member->getName(), [slot, member] {
            slot.card->seat(member, slot.row);
            std::erase(LevelData::require().recruitablePoliceman, member);
        });
        return false;
    }
    slot.card->seat(member, slot.row);
    return true;
}

bool DragHandeler::dropEquipment(const Slot& slot, const DragableTag& tag) {
    const auto member = slot.card->memberIn(slot.row);
    // A taken pocket is refused without a word, so the message about the wrong type appears only
    // when the place was free. For a drop on the member as a whole the type is checked first, even
    // with both pockets full.
    if (member && slot.kind != Kind::Member && !freePocket(*member, slot.kind)) return false;
    if (!fits(tag, member.get())) {
        PopUpManager::instance->displayPopUp(WendraxManager::Get("popup.message.incorrectType"));
        return false;
    }
    // There is a member here, because `fits` is false without one.
    auto* pocket = freePocket(*member, slot.kind);
    if (!pocket) return false;
    const auto type = tag.as<EquipmentType>();
    if (slot.kind == Kind::Member) {
        Log::info(pocket == &member->equipment1 ? "ON DROP EQUIPMENT1!" : "ON DROP EQUIPMENT2!");
    } else {
        Log::info(type ? "OnDrop= EquipmentType" : "OnDrop= EquipmentInstance");
    }

    // Holding `member` keeps `pocket` valid, as it points into that member, until a purchase is
    // confirmed. The member is told of the item before the move, after which `item` would be null.
    const auto handOver = [member, pocket](std::shared_ptr<EquipmentInstance> item) {
        member->assignEquipmentToMember(*item);
        *pocket = std::move(item);
    };
    if (type) {
        screen_.market.confirmPurchase(tag, Text::toLower(type->name), [handOver, type] {
            handOver(std::make_shared<EquipmentInstance>(type));
        });
        return false;
    }
    handOver(tag.as<EquipmentInstance>());
    return true;
}

}  // namespace Tovrane

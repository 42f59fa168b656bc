/*
 * Tells where a thing on the management screen is, which service it belongs to and which list row
 * shows it. It casts the one held pointer to one kind after another until a cast succeeds. Nothing
 * is cached, so origin() follows the city game's lists as they stand at the call.
 */
#include "gameui/management/dragable_tag.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/model/level_data.hpp"

namespace Tovrane {

DragableTag::Origin DragableTag::origin() const {
    const LevelData& game = LevelData::require();
    const auto isIn = [this](const auto& list) {
        return std::ranges::any_of(list, [this](const auto& entry) { return entry == gameLogicObject; });
    };
    // Offers are types, not instances, so the kind alone settles the answer and no list is
    // searched.
    if (as<PoliceVehicleType>() || as<EquipmentType>() || as<InfrastructureType>()) return Origin::Shop;
    if (isIn(game.recruitablePoliceman)) return Origin::Recruits;
    if (isIn(game.unassignedVehicle) || isIn(game.unassignedEquipent) || isIn(game.unassignedPoliceman)) {
        return Origin::Stock;
    }
    for (const auto& squad : game.squads) {
        // A carried item is in neither of the squad's own lists, so the members' hands are
        // searched too.
        const auto carriesIt = [&](const auto& member) { return isIn(member->carried()); };
        if (isIn(squad->vehicles) || isIn(squad->members) || std::ranges::any_of(squad->members, carriesIt)) {
            return Origin::SquadList;
        }
    }
    return Origin::Nowhere;
}

std::string DragableTag::service() const {
    if (const auto member = as<TeamMember>()) return member->type;
    if (const auto vehicle = as<PoliceVehicleInstance>()) return vehicle->ofType->type;
    if (const auto offer = as<PoliceVehicleType>()) return offer->type;
    if (const auto item = as<EquipmentInstance>()) return item->ofType->type;
    if (const auto offer = as<EquipmentType>()) return offer->type;
    if (const auto building = as<InfrastructureInst>()) return building->ofType->homeFor;
    if (const auto offer = as<InfrastructureType>()) return offer->homeFor;
    return {};
}

std::string DragableTag::rowKey() const {
    if (const auto offer = as<PoliceVehicleType>()) return offer->id;
    if (const auto offer = as<EquipmentType>()) return offer->id;
    // The address keeps two people with equal data in separate rows; two vehicles of one type
    // share the key below.
    if (as<TeamMember>() || as<InfrastructureInst>()) return fmt::to_string(fmt::ptr(gameLogicObject.get()));
    return gameLogicObject->ofTypeId;
}

// False for everything but a team member.
bool DragableTag::isInjured() const {
    const auto member = as<TeamMember>();
    return member && member->fighter->healthPoints < Fighter::kFullHealth;
}

}  // namespace Tovrane

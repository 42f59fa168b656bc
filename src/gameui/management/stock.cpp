/*
 * Builds the rows of the stock and shop lists, and takes things into and out of the free
 * resources. Rows are made anew on each call from LevelData and the catalogues, and things that
 * share a row key are counted in one row. The state kept here is the open panel and onTop_, the
 * keys of the rows moved up. Owned things and recruits are sorted by onTop_, while the shops keep
 * the order of their source.
 */
#include "gameui/management/stock.hpp"

#include <algorithm>

#include "core/model/game_content.hpp"
#include "core/model/level_data.hpp"

namespace Tovrane {
namespace {

using Rows = std::vector<Stock::Row>;

/// A stack's tag is one of the things that it counts, unless it counts none.
Rows stacked(const auto& things, const GameLogicObject* inHand = nullptr) {
    Rows rows;
    for (const auto& thing : things) {
        const DragableTag tag{thing};
        const int counted = thing.get() == inHand ? 0 : 1;
        const auto stack =
            std::ranges::find(rows, tag.rowKey(), [](const Stock::Row& row) { return row.tag.rowKey(); });
        if (stack == rows.end()) {
            rows.push_back({tag, counted});
            continue;
        }
        // With A in hand and B of the same key after it, the row starts as A with 0 and becomes B
        // with 1, so the tag names a thing that is still there.
        if (stack->count == 0) stack->tag = tag;
        stack->count += counted;
    }
    return rows;
}

Rows fromCatalogue(const std::vector<std::string>& ids, const auto& findType) {
    std::vector<std::shared_ptr<GameLogicObject>> types;
    types.reserve(ids.size());
    for (const std::string& id : ids) types.push_back(std::invoke(findType, *GameContent::instance, id));
    return stacked(types);
}

/// A city game without an offer of its own gets the buildings that house a service.
Rows buildingShop(const LevelData& game) {
    // A copy, so that filling in the default offer leaves the city game's own list empty.
    auto types = game.buyableInfrastructure;
    if (types.empty()) {
        for (const auto& [id, type] : GameContent::instance->allTypeInfrastructure) {
            if (!type->homeFor.empty()) types.push_back(type);
        }
    }
    return stacked(types);
}

}  // namespace

Rows Stock::owned(Panel panel, const GameLogicObject* inHand) const {
    const LevelData& game = LevelData::require();
    Rows rows;
    switch (panel) {
    case Panel::Vehicles: rows = stacked(game.unassignedVehicle, inHand); break;
    case Panel::Staff: rows = stacked(game.unassignedPoliceman, inHand); break;
    case Panel::Equipment: rows = stacked(game.unassignedEquipent, inHand); break;
    case Panel::Buildings: rows = stacked(game.infrastructure, inHand); break;
    }
    sortNewestFirst(rows);
    return rows;
}

Rows Stock::offered(Panel panel, const GameLogicObject* inHand) const {
    const LevelData& game = LevelData::require();
    const GameContent& content = *GameContent::instance;
    // The chapters unlock the shops bit by bit, and content packs must not get ahead of them.
    const bool byChapter = LevelData::isCareer && LevelData::careerMode == CareerModes::SINGLECITY;
    if (panel == Panel::Vehicles) {
        return fromCatalogue(byChapter ? game.buyableVehicle : content.getUnlockedVehicles(),
                             &GameContent::getVehicleTypeById);
    }
    if (panel == Panel::Equipment) {
        return fromCatalogue(byChapter ? game.buyableEquipent : content.getUnlockedEquipment(),
                             &GameContent::getEquipmentTypeById);
    }
    // Past this point only the staff panel is left.
    if (panel == Panel::Buildings) return buildingShop(game);

    Rows recruits = stacked(game.recruitablePoliceman, inHand);
    sortNewestFirst(recruits);
    return recruits;
}

void Stock::add(const DragableTag& tag) {
    LevelData& game = LevelData::require();
    if (const auto vehicle = tag.as<PoliceVehicleInstance>()) game.unassignedVehicle.push_back(vehicle);
    if (const auto item = tag.as<EquipmentInstance>()) game.unassignedEquipent.push_back(item);
    if (const auto member = tag.as<TeamMember>()) {
        // The carried items are read before the member is returned, because the return hands them
        // in. Their rows move up in the equipment list, though the staff panel is the one that
        // opens.
        for (const auto& item : member->carried()) moveToTop({item});
        game.returnMemberToResources(member);
    }
    setInResources(tag);
}

void Stock::remove(const DragableTag& tag) {
    LevelData& game = LevelData::require();
    // The tag's type need not be tested: erasing from a list that lacks the thing changes nothing.
    // The list of buildings is not touched.
    std::erase(game.unassignedVehicle, tag.gameLogicObject);
    std::erase(game.unassignedEquipent, tag.gameLogicObject);
    std::erase(game.unassignedPoliceman, tag.gameLogicObject);
}

void Stock::setInResources(const DragableTag& tag) {
    // A building matches none of these tests, so its row moves up but the open panel stays as it
    // was.
    if (tag.as<PoliceVehicleInstance>() || tag.as<PoliceVehicleType>()) activePanel = Panel::Vehicles;
    if (tag.as<EquipmentInstance>() || tag.as<EquipmentType>()) activePanel = Panel::Equipment;
    if (tag.as<TeamMember>()) activePanel = Panel::Staff;
    moveToTop(tag);
}

void Stock::moveToTop(const DragableTag& tag) {
    // The old entry goes first, so a key is held once however often its row is moved up.
    std::erase(onTop_, tag.rowKey());
    onTop_.insert(onTop_.begin(), tag.rowKey());
}

void Stock::sortNewestFirst(Rows& rows) const {
    // The sort key is the place in onTop_. With B and A in it, B's row comes first and A's second;
    // the rows not in it share end() as their key and keep their order, because the sort is
    // stable.
    std::ranges::stable_sort(rows, {},
                             [this](const Row& row) { return std::ranges::find(onTop_, row.tag.rowKey()); });
}

}  // namespace Tovrane

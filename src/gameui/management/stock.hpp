#pragma once

#include <string>
#include <vector>

#include "gameui/management/dragable_tag.hpp"

namespace Tovrane {

/// The city game's free vehicles, staff and equipment, its buildings, and what the shops offer of each.
class Stock {
public:
    enum class Panel { Vehicles, Staff, Equipment, Buildings };

    struct Row {
        DragableTag tag;  ///< of a stack, its first item
        int count = 1;
    };

    /// The thing in hand, if any, is left out of its stack, which shows the rest. A row that only the thing
    /// in hand was left in keeps its place with a count of 0, so that the row a drag began on outlives it.
    std::vector<Row> owned(Panel panel, const GameLogicObject* inHand = nullptr) const;
    /// The shop, or for the staff the recruits. Throws for an id that the catalogues lack. A shop's offer
    /// stays whole while it is in hand; a recruit in hand is left out as in `owned`.
    std::vector<Row> offered(Panel panel, const GameLogicObject* inHand = nullptr) const;

    /// Takes in a vehicle, an item or a member that has left its place. A member hands the equipment in.
    void add(const DragableTag& tag);
    void remove(const DragableTag& tag);

    /// Opens the thing's panel and puts its row on top, so that the player sees where it went.
    void setInResources(const DragableTag& tag);
    void moveToTop(const DragableTag& tag);
    /// Forgets which rows were put on top. The open panel stays.
    void clear() { onTop_.clear(); }

    Panel activePanel = Panel::Vehicles;

private:
    void sortNewestFirst(std::vector<Row>& rows) const;

    std::vector<std::string> onTop_;  ///< row keys, topmost first
};

}  // namespace Tovrane
